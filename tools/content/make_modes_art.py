#!/usr/bin/env python3
"""Writes the side modes' pictures under content/allrole/modes/ and their
backdrops under content/bgs/: the hub's stat labels, the mode screens' plates,
badges and stamps, and one backdrop for each place. Edit here and run again."""
import math
import os
import random
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
ART = os.path.join(ROOT, "allrole", "modes")
BGS = os.path.join(ROOT, "bgs")
OUTLINE = "#3a2418"
FONT = "WenQuanYi Micro Hei"
TITLE = "LXGW WenKai"


def write(path, w, h, body, note):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {note} -->\n{body}\n</svg>\n")


def art(name, w, h, body, note):
    write(os.path.join(ART, name + ".svg"), w, h, body, note)


def lettering(x, y, size, text, fill, font=TITLE, stroke=OUTLINE, width=6, anchor="middle"):
    common = (f'x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="bold" '
              f'text-anchor="{anchor}"')
    return (f'<text {common} stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>')


def labels():
    """Two-character stat labels of the hub's strip and the tips dialog."""
    for name, text, fill in [("zl", "战力", "#ffd23c"), ("sm", "生命", "#ff8a6a"), ("xg", "先攻", "#ffe680"),
                             ("hj", "护甲", "#bfe0ff"), ("sb", "闪避", "#c8f5ff"), ("bt", "霸体", "#ffb0e0")]:
        art(name, 60, 34, lettering(30, 27, 26, text, fill, width=5), f"The stat label {text}.")
    art("lifeicon", 48, 48,
        '<path d="M24 42 C10 32 4 24 4 16 C4 9 9 5 15 5 C19 5 22 7 24 10 C26 7 29 5 33 5 C39 5 44 9 44 16 '
        f'C44 24 38 32 24 42 Z" fill="#e8432f" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M12 14 C13 11 15 10 17 10" stroke="#fff" stroke-opacity=".7" stroke-width="3" fill="none" '
        'stroke-linecap="round"/>', "Life: a red heart.")


def goods_picture(goods, x, y, size):
    """A goods id's own picture from content/allrole/goods, placed at x, y and size px square."""
    with open(os.path.join(ROOT, "allrole", "goods", goods + ".svg"), encoding="utf-8") as f:
        source = f.read()
    view = re.search(r'viewBox="([^"]+)"', source).group(1)
    inner = source[source.index(">", source.index("<svg")) + 1:source.rindex("</svg>")]
    inner = re.sub(r"<!--.*?-->", "", inner, flags=re.S).strip()
    return f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{view}">{inner}</svg>'


def stars(rng, n, w, h, colour="#fff6c2"):
    out = []
    for _ in range(n):
        out.append(f'<circle cx="{rng.randint(0, w)}" cy="{rng.randint(0, h)}" r="{rng.uniform(1, 2.6):.1f}" '
                   f'fill="{colour}" opacity="{rng.uniform(.25, .7):.2f}"/>')
    return "".join(out)


def keep_backdrop():
    """The mode hub: the keep's great hall, banners and torches on stone."""
    rng = random.Random(7)
    body = ['<defs><linearGradient id="wall" x2="0" y2="1"><stop stop-color="#6e5a4a"/><stop offset="1" '
            'stop-color="#3e3026"/></linearGradient><radialGradient id="torch" r=".5"><stop stop-color="#ffd27a" '
            'stop-opacity=".8"/><stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient></defs>',
            '<rect width="720" height="1280" fill="url(#wall)"/>']
    for row in range(0, 1280, 64):
        off = 0 if (row // 64) % 2 == 0 else 60
        for col in range(-60, 760, 120):
            shade = rng.choice(["#5e4c3e", "#66523f", "#574536", "#6a5646"])
            body.append(f'<rect x="{col + off + 2}" y="{row + 2}" width="116" height="60" rx="6" fill="{shade}" '
                        f'stroke="#3a2a20" stroke-width="2"/>')
    for x, colour in [(110, "#b8322a"), (610, "#2d4a8a")]:
        body.append(f'<path d="M{x - 50} 150 h100 v520 l-50 -50 l-50 50 z" fill="{colour}" stroke="{OUTLINE}" '
                    f'stroke-width="4" stroke-linejoin="round"/><circle cx="{x}" cy="330" r="34" fill="url(#gold)" '
                    f'stroke="{OUTLINE}" stroke-width="3"/><path d="M{x - 14} 318 l14 -18 l14 18 v26 h-28 z" '
                    f'fill="{colour}" stroke="{OUTLINE}" stroke-width="2"/>')
    for x in (250, 470):
        body.append(f'<circle cx="{x}" cy="250" r="120" fill="url(#torch)"/><rect x="{x - 8}" y="250" width="16" '
                    f'height="60" rx="4" fill="#6b4226" stroke="{OUTLINE}" stroke-width="3"/>'
                    f'<path d="M{x} 200 C{x + 22} 225 {x + 14} 250 {x} 252 C{x - 14} 250 {x - 22} 225 {x} 200 z" '
                    f'fill="#ffb030" stroke="#c8641a" stroke-width="2"/>')
    body.append('<rect y="1120" width="720" height="160" fill="#4a3626"/>'
                '<path d="M0 1120 h720" stroke="#2a1c12" stroke-width="6"/>')
    write(os.path.join(BGS, "bg_yaosai.jpg.svg"), 720, 1280, "".join(body), "The keep's hall behind the mode hub.")


def button(name, w, h, text, gradient="btnGold", size=30, note=""):
    # Captions take the kit's bold face, so these buttons match the recharge and claim buttons beside them.
    r = h * 0.32
    body = (f'<rect x="1.5" y="6.5" width="{w - 3}" height="{h - 8}" rx="{r}" fill="{OUTLINE}"/>'
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 8}" rx="{r}" fill="url(#{gradient})" '
            f'stroke="{OUTLINE}" stroke-width="3"/>'
            f'<rect x="10" y="7" width="{w - 20}" height="{(h - 8) * 0.36:.1f}" rx="{(h - 8) * 0.18:.1f}" fill="#fff" '
            f'opacity=".32"/>' + lettering(w / 2, h / 2 + size * 0.3, size, text, "#ffffff", font=FONT, width=5))
    art(name, w, h, body, note or f"A glossy button reading {text}.")


def round_button(name, glyph, note):
    body = (f'<circle cx="30" cy="32" r="27" fill="{OUTLINE}"/><circle cx="30" cy="29" r="27" fill="url(#btnBlue)" '
            f'stroke="{OUTLINE}" stroke-width="3"/><circle cx="30" cy="29" r="21" fill="none" stroke="url(#gold)" '
            f'stroke-width="3"/>' + lettering(30, 40, 32, glyph, "#ffffff", width=5))
    art(name, 60, 62, body, note)


def plate(name, w, h, text, fill, note):
    body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{h / 2 - 2}" fill="#2a160b" fill-opacity=".72" '
            f'stroke="url(#gold)" stroke-width="3"/>' + lettering(w / 2, h / 2 + 10, 28, text, fill, width=5))
    art(name, w, h, body, note)


def chest(name, open_):
    lid = ('<path d="M8 30 Q40 4 72 30 Z" fill="#b8322a" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % OUTLINE
           if not open_ else
           '<path d="M10 18 Q40 -8 70 18 L66 24 Q40 4 14 24 Z" fill="#b8322a" stroke="%s" stroke-width="3" '
           'stroke-linejoin="round"/>' % OUTLINE)
    glow = '<circle cx="40" cy="34" r="26" fill="url(#glow)" opacity=".9"/>' if open_ else ""
    coins = ('<circle cx="32" cy="34" r="7" fill="url(#gold)" stroke="%s" stroke-width="2"/><circle cx="46" cy="32" '
             'r="7" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % (OUTLINE, OUTLINE)) if open_ else ""
    body = (glow + f'<rect x="8" y="30" width="64" height="40" rx="6" fill="#8a4b22" stroke="{OUTLINE}" '
            f'stroke-width="3"/>' + coins + lid +
            f'<rect x="8" y="40" width="64" height="8" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="34" y="36" width="12" height="16" rx="3" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2"/>')
    art(name, 80, 76, body, "A treasure chest, " + ("open and shining." if open_ else "closed."))


def mode_pictures():
    # Arena
    plate("battleyimes", 150, 48, "挑战次数", "#ffd23c", "The arena's label of the fights left.")
    plate("freshtime", 150, 48, "刷新时间", "#ffd23c", "The arena's label of the countdown.")
    button("freshdown", 180, 76, "刷新对手", "btnGreen", 28)
    art("jingjirolebg", 165, 85,
        '<rect x="1.5" y="1.5" width="162" height="82" rx="12" fill="url(#woodDark)" stroke="%s" stroke-width="3"/>'
        '<rect x="5" y="5" width="155" height="75" rx="9" fill="none" stroke="url(#gold)" stroke-width="2"/>'
        '<path d="M105 10 h50 v65 h-50 z" fill="#fff" opacity=".08"/>' % OUTLINE,
        "An arena opponent's card, drawn at twice the size.")
    art("battlewin", 170, 90,
        '<g transform="rotate(-12 85 45)"><rect x="10" y="14" width="150" height="62" rx="10" fill="#fff" '
        'fill-opacity=".25" stroke="#c8281e" stroke-width="6"/>' +
        lettering(85, 60, 38, "已击败", "#e8432f", stroke="#fff", width=4) + '</g>',
        "The red stamp over a beaten opponent.")
    art("bar", 660, 40,
        '<defs><linearGradient id="b" x2="0" y2="1"><stop stop-color="#ffe680"/><stop offset=".5" '
        'stop-color="#f0a400"/><stop offset="1" stop-color="#b86a00"/></linearGradient></defs>'
        '<rect x="1" y="2" width="658" height="36" rx="18" fill="url(#b)" stroke="%s" stroke-width="2"/>'
        '<rect x="14" y="7" width="630" height="8" rx="4" fill="#fff" opacity=".4"/>' % OUTLINE,
        "The arena's win bar, shown as far as the wins reach.")
    chest("boxopen", True)
    # Dragon valley
    button("tiaozhanbtn", 220, 90, "挑  战", "btnRed", 36)
    button("freshbtn", 220, 90, "刷  新", "btnBlue", 36)  # the valley's re-roll and the shop's new offer
    # Trial tower
    button("freshbtnup", 190, 62, "重置", "btnBlue", 28)
    button("battleup", 190, 62, "挑战", "btnRed", 28)
    button("battleall", 190, 62, "一键挑战", "btnGold", 28)
    art("shilianstep", 260, 60,
        '<path d="M10 20 L250 20 L236 52 L24 52 Z" fill="#7a6a5a" stroke="%s" stroke-width="3" '
        'stroke-linejoin="round"/><path d="M10 20 L250 20 L244 10 L16 10 Z" fill="#a8988a" stroke="%s" '
        'stroke-width="3" stroke-linejoin="round"/>' % (OUTLINE, OUTLINE),
        "A stone step of the tower's ladder.")
    # School
    art("headimg", 96, 96,
        '<circle cx="48" cy="48" r="44" fill="url(#gold)" stroke="%s" stroke-width="3"/><circle cx="48" cy="48" '
        'r="36" fill="#4a7fc8" stroke="%s" stroke-width="2"/><rect x="28" y="36" width="40" height="36" rx="8" '
        'fill="#e8432f" stroke="%s" stroke-width="3"/><path d="M36 36 v-8 h24 v8" fill="none" stroke="%s" '
        'stroke-width="3"/><circle cx="40" cy="52" r="3" fill="%s"/><circle cx="56" cy="52" r="3" fill="%s"/>'
        % ((OUTLINE,) * 6), "The school bag's portrait beside its health bar.")
    art("schoolbar", 456, 36,
        '<defs><linearGradient id="h" x2="0" y2="1"><stop stop-color="#ff9a7a"/><stop offset=".5" '
        'stop-color="#e8432f"/><stop offset="1" stop-color="#a82418"/></linearGradient></defs>'
        '<rect x="1" y="1" width="454" height="34" rx="17" fill="url(#h)" stroke="#5a1a10" stroke-width="2"/>'
        '<rect x="12" y="6" width="430" height="8" rx="4" fill="#fff" opacity=".35"/>',
        "The school bag's health, shown as far as its health reaches.")
    art("tips", 460, 56,
        '<rect x="2" y="2" width="456" height="52" rx="26" fill="#2a160b" fill-opacity=".6"/>' +
        lettering(230, 40, 30, "左右滑动屏幕，出拳打它！", "#fff3c8", width=5), "The school's hint: swipe to punch.")
    art("choosewin", 90, 90,
        '<rect x="2" y="2" width="86" height="86" rx="16" fill="url(#paper)" stroke="%s" stroke-width="3"/>'
        '<rect x="8" y="8" width="74" height="74" rx="12" fill="none" stroke="url(#gold)" stroke-width="2"/>' % OUTLINE,
        "A stretchable parchment frame for a glove.")
    for name, metal, chosen in [("handnomal", False, False), ("handnomalchoose", False, True),
                                ("hand", True, False), ("handchoose", True, True)]:
        fill = "url(#steel)" if metal else "#e8432f"
        ring = ('<circle cx="50" cy="50" r="46" fill="url(#glow)" opacity=".9"/><circle cx="50" cy="50" r="44" '
                'fill="none" stroke="#ffd23c" stroke-width="5"/>' if chosen else "")
        body = (ring + f'<path d="M26 40 Q26 22 44 22 H64 Q78 22 78 38 V58 Q78 76 58 78 H40 Q24 76 24 60 Z" '
                f'fill="{fill}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M38 22 V40 M50 22 V40 M62 22 V40" stroke="{OUTLINE}" stroke-width="2.5"/>'
                f'<path d="M22 50 Q16 42 24 36" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
                f'<rect x="30" y="74" width="40" height="12" rx="4" fill="url(#gold)" stroke="{OUTLINE}" '
                f'stroke-width="2"/>')
        art(name, 100, 100, body, ("A steel" if metal else "An ordinary") + " boxing glove" +
            (", chosen." if chosen else "."))


def arena_backdrop():
    rng = random.Random(11)
    body = ['<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#f4c27a"/><stop offset=".45" '
            'stop-color="#e89a5a"/><stop offset="1" stop-color="#c8783e"/></linearGradient></defs>',
            '<rect width="720" height="1280" fill="url(#sky)"/>']
    # Tiers of stone seats round the sand.
    for i, y in enumerate(range(120, 560, 56)):
        shade = ["#a8826a", "#967258", "#8a6a52"][i % 3]
        body.append(f'<rect x="0" y="{y}" width="720" height="50" fill="{shade}"/><path d="M0 {y} h720" '
                    f'stroke="#5e4030" stroke-width="3"/>')
        for x in range(10, 720, 36):
            if rng.random() < .55:
                c = rng.choice(["#b8322a", "#2d4a8a", "#2d722d", "#e8c040", "#722d5f"])
                body.append(f'<circle cx="{x + rng.randint(0, 10)}" cy="{y + 18}" r="9" fill="{c}" opacity=".85"/>')
    for x in range(40, 720, 160):
        body.append(f'<path d="M{x} 120 v-70 l40 14 l-40 14" fill="#b8322a" stroke="{OUTLINE}" stroke-width="3"/>'
                    f'<path d="M{x} 50 v70" stroke="{OUTLINE}" stroke-width="4"/>')
    body.append('<rect y="560" width="720" height="720" fill="#e8c88a"/>')
    for _ in range(160):
        body.append(f'<circle cx="{rng.randint(0, 720)}" cy="{rng.randint(570, 1280)}" r="{rng.uniform(1, 3):.1f}" '
                    f'fill="#c8a268" opacity=".7"/>')
    body.append('<ellipse cx="360" cy="900" rx="320" ry="250" fill="none" stroke="#d2ae72" stroke-width="10"/>')
    write(os.path.join(BGS, "bg_jingji.jpg.svg"), 720, 1280, "".join(body), "The arena's sand under its stands.")


def valley_backdrop():
    rng = random.Random(5)
    body = ['<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#2a1e38"/><stop offset=".6" '
            'stop-color="#4a2a3a"/><stop offset="1" stop-color="#6a2e24"/></linearGradient><radialGradient id="lava" '
            'r=".5"><stop stop-color="#ffb040"/><stop offset="1" stop-color="#e8432f" stop-opacity="0"/>'
            '</radialGradient></defs>', '<rect width="720" height="1280" fill="url(#sky)"/>', stars(rng, 40, 720, 500)]
    body.append('<path d="M0 620 L120 420 L220 560 L330 360 L450 540 L560 400 L720 600 V1280 H0 Z" fill="#2a1c24"/>')
    body.append('<path d="M0 760 L160 640 L300 720 L420 620 L560 700 L720 650 V1280 H0 Z" fill="#3a2630"/>')
    body.append('<circle cx="360" cy="820" r="260" fill="url(#lava)" opacity=".45"/>')
    body.append('<path d="M0 880 Q360 800 720 880 V1280 H0 Z" fill="#4a3034"/>')
    # Rocks of the valley floor, lit from above, and embers glowing in its cracks.
    for _ in range(24):
        x, y = rng.randint(20, 700), rng.randint(900, 1260)
        w = 18 + (y - 900) // 18
        body.append(f'<path d="M{x} {y} q{w * 0.1:.1f} {-w * 0.9:.1f} {w * 0.55:.1f} {-w * 0.8:.1f} '
                    f'q{w * 0.45:.1f} {w * 0.05:.1f} {w * 0.45:.1f} {w * 0.8:.1f} z" fill="#3a2630" '
                    f'stroke="#1a1014" stroke-width="2.5" stroke-linejoin="round"/>'
                    f'<path d="M{x + w * 0.2:.1f} {y - w * 0.55:.1f} q{w * 0.2:.1f} {-w * 0.25:.1f} '
                    f'{w * 0.45:.1f} {-w * 0.2:.1f}" fill="none" stroke="#6a4a52" stroke-width="3" '
                    'stroke-linecap="round"/>')
    for _ in range(10):
        x, y = rng.randint(40, 680), rng.randint(920, 1250)
        body.append(f'<path d="M{x} {y} l18 6 l10 -8 l16 10" fill="none" stroke="#ff8a3a" stroke-width="3" '
                    'stroke-linecap="round" stroke-linejoin="round" opacity=".75"/>')
    # What a win may bring, beside the prize label: the goods' own pictures in gold rings.
    for cx, goods in [(400, "1602"), (500, "1618"), (600, "1608")]:
        body.append(f'<circle cx="{cx}" cy="455" r="38" fill="#2a160b" fill-opacity=".7" stroke="url(#gold)" '
                    f'stroke-width="3"/><circle cx="{cx}" cy="455" r="31" fill="#fff3c8" fill-opacity=".18"/>'
                    + goods_picture(goods, cx - 32, 423, 64))
    write(os.path.join(BGS, "heilongbg.jpg.svg"), 720, 1280, "".join(body),
          "The dragon valley at dusk; soul rings, wood and gems beside the prize label.")


def tower_backdrop():
    rng = random.Random(9)
    body = ['<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3a4a7a"/><stop offset="1" '
            'stop-color="#8aa0c8"/></linearGradient><linearGradient id="wall" x1="0" x2="1"><stop '
            'stop-color="#8a7a6a"/><stop offset=".5" stop-color="#b8a894"/><stop offset="1" stop-color="#7a6a5a"/>'
            '</linearGradient></defs>', '<rect width="720" height="1280" fill="url(#sky)"/>', stars(rng, 50, 720, 600)]
    outline = "M80 1280 L140 90 H580 L640 1280 Z"
    body.append(f'<clipPath id="towerwall"><path d="{outline}"/></clipPath>')
    body.append(f'<path d="{outline}" fill="url(#wall)"/>')
    # The courses of stone lie inside the wall's outline, never on the sky.
    bricks = []
    for y in range(130, 1280, 70):
        off = 0 if (y // 70) % 2 == 0 else 40
        for x in range(70 + off, 640, 80):
            bricks.append(f'<rect x="{x}" y="{y}" width="76" height="66" fill="none" stroke="#6a5a4a" '
                          f'stroke-width="2" opacity=".6"/>')
    body.append('<g clip-path="url(#towerwall)">' + "".join(bricks) + '</g>')
    body.append(f'<path d="{outline}" fill="none" stroke="#3a2a20" stroke-width="6"/>')
    for y in (300, 640, 980):
        body.append(f'<path d="M330 {y} q30 -50 60 0 v60 h-60 z" fill="#ffd27a" stroke="{OUTLINE}" stroke-width="3"/>')
    body.append('<path d="M120 90 L360 0 L600 90 Z" fill="#722d5f" stroke="%s" stroke-width="5"/>' % OUTLINE)
    write(os.path.join(BGS, "shilianbg.jpg.svg"), 720, 1280, "".join(body), "Inside the trial tower's stone walls.")


def school_backdrop():
    rng = random.Random(3)
    body = ['<defs><linearGradient id="wall" x2="0" y2="1"><stop stop-color="#f4e2b8"/><stop offset="1" '
            'stop-color="#e2c890"/></linearGradient></defs>', '<rect width="720" height="1280" fill="url(#wall)"/>']
    body.append('<rect x="60" y="330" width="600" height="300" rx="10" fill="#2d5a3a" stroke="#6b4226" '
                'stroke-width="14"/>')
    body.append(lettering(360, 420, 44, "放学别走！", "#ffffff", stroke="#2d5a3a", width=2))
    # Chalk left on the board: a sum, a star and a little face.
    chalk = 'fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" opacity=".75"'
    body.append('<g opacity=".75">' + lettering(190, 540, 40, "1+1=2", "#ffffff", stroke="#2d5a3a", width=1) + '</g>')
    body.append(f'<path d="M360 478 l12 26 l28 3 l-21 18 l7 28 l-26 -15 l-26 15 l7 -28 l-21 -18 l28 -3 z" {chalk}/>')
    body.append(f'<circle cx="530" cy="515" r="36" {chalk}/><circle cx="518" cy="505" r="3" fill="#fff" opacity=".75"/>'
                f'<circle cx="542" cy="505" r="3" fill="#fff" opacity=".75"/><path d="M514 526 q16 14 32 0" {chalk}/>')
    # The chalk tray, with a stick of chalk and a duster.
    body.append(f'<rect x="90" y="628" width="540" height="14" rx="4" fill="#8a5a32" stroke="{OUTLINE}" stroke-width="3"/>'
                f'<rect x="170" y="618" width="34" height="10" rx="4" fill="#fff"/>'
                f'<rect x="520" y="610" width="60" height="20" rx="5" fill="#5a7ad0" stroke="{OUTLINE}" stroke-width="3"/>')
    # Windows on the wall, either side of the target, and a clock above the board.
    for x in (36, 548):
        body.append(f'<rect x="{x}" y="690" width="136" height="170" rx="8" fill="#9fd8f5" stroke="#6b4226" '
                    'stroke-width="10"/>'
                    f'<path d="M{x + 68} 690 v170 M{x} 775 h136" stroke="#6b4226" stroke-width="6"/>'
                    f'<path d="M{x + 16} 740 l30 -30 M{x + 16} 762 l48 -48" stroke="#fff" stroke-width="6" '
                    'stroke-linecap="round" opacity=".55"/>')
    body.append(f'<circle cx="664" cy="280" r="34" fill="#fff8e6" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M664 280 v-22 M664 280 h16" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>')
    body.append('<rect y="940" width="720" height="340" fill="#b07a4a"/>')
    for x in range(0, 720, 90):
        body.append(f'<path d="M{x} 940 v340" stroke="#8a5a32" stroke-width="3"/>')
    for _ in range(12):
        x = rng.randint(20, 680)
        body.append(f'<rect x="{x}" y="{rng.randint(960, 1240)}" width="30" height="8" rx="4" fill="#e8c040" '
                    f'opacity=".6"/>')
    write(os.path.join(BGS, "schoolbg.jpg.svg"), 720, 1280, "".join(body), "The classroom after school.")


def main():
    os.makedirs(ART, exist_ok=True)
    labels()
    mode_pictures()
    keep_backdrop()
    arena_backdrop()
    valley_backdrop()
    tower_backdrop()
    school_backdrop()


if __name__ == "__main__":
    main()
