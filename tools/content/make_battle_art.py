#!/usr/bin/env python3
"""Writes the battle screens' pictures under content/allrole/battle/ and the
battlefield backdrop under content/bgs/: digits in four colours, the life bar,
stat icons, strips, banners, titles and labels. Edit here and run again."""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
ART = os.path.join(ROOT, "allrole", "battle")
OUTLINE = "#3a2418"
FONT = "WenQuanYi Micro Hei"
TITLE = "LXGW WenKai"


def write(path, w, h, body, note):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {note} -->\n{body}\n</svg>\n")


def lettering(x, y, size, text, fill, font=FONT, stroke=OUTLINE, width=6, anchor="middle"):
    common = (f'x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="bold" '
              f'text-anchor="{anchor}"')
    return (f'<text {common} stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>')


def digits():
    styles = {"red": ("#ff6a4a", "#ffd0c0"), "yellow": ("#ffd23c", "#fff6c8"),
              "green": ("#7ee04a", "#e2ffd0"), "result": ("#ffe680", "#fffbe8")}
    for stem, (fill, light) in styles.items():
        grad = (f'<defs><linearGradient id="d" x2="0" y2="1"><stop stop-color="{light}"/>'
                f'<stop offset="1" stop-color="{fill}"/></linearGradient></defs>')
        for d in "0123456789":
            write(os.path.join(ART, f"{stem}{d}.svg"), 30, 40, grad + lettering(15, 33, 36, d, "url(#d)"),
                  f"A {stem} digit of battle numbers.")
        if stem != "result":
            write(os.path.join(ART, f"{stem}add.svg"), 30, 40, grad + lettering(15, 32, 36, "+", "url(#d)"),
                  f"The plus sign of {stem} battle numbers.")


def pictures():
    write(os.path.join(ART, "zhanlibar.svg"), 423, 45,
          '<defs><linearGradient id="b" x2="0" y2="1"><stop stop-color="#ff9a7a"/><stop offset=".5" '
          'stop-color="#e8432f"/><stop offset="1" stop-color="#a82418"/></linearGradient></defs>'
          '<rect x="2" y="4" width="419" height="37" rx="18" fill="url(#b)" stroke="#5a1a10" stroke-width="3"/>'
          '<rect x="16" y="9" width="390" height="9" rx="4.5" fill="#fff" opacity=".35"/>',
          "The life bar's fill; a mask of the same picture keeps its round ends.")
    write(os.path.join(ART, "bgjianbian.svg"), 200, 300,
          '<defs><linearGradient id="g"><stop stop-color="#2a160b" stop-opacity=".75"/><stop offset="1" '
          'stop-color="#2a160b" stop-opacity="0"/></linearGradient></defs><rect width="200" height="300" fill="url(#g)"/>',
          "Behind the team stats: dark wood fading to the right.")
    icons = {
        "xiangongicon": ('<path d="M8 30 L20 6 L24 18 L34 14 L22 36 L18 24 Z" fill="url(#gold)" stroke="%s" '
                         'stroke-width="2.5" stroke-linejoin="round"/>' % OUTLINE, "Initiative: a lightning bolt."),
        "deficon": ('<path d="M20 4 L34 9 V20 C34 29 27 34 20 37 C13 34 6 29 6 20 V9 Z" fill="url(#steel)" '
                    'stroke="%s" stroke-width="2.5"/><path d="M20 9 V32" stroke="#6a7f92" stroke-width="3"/>' % OUTLINE,
                    "Armour: a shield."),
        "missicon": ('<path d="M6 32 C14 18 22 8 34 5 C31 17 23 28 9 34 Z" fill="#bfe9ff" stroke="%s" '
                     'stroke-width="2.5"/><path d="M9 32 L28 11" stroke="#5fa8d8" stroke-width="2"/>' % OUTLINE,
                     "Dodge: a feather."),
        "wangzheicon": ('<path d="M5 30 L8 11 L15 20 L20 8 L25 20 L32 11 L35 30 Z" fill="url(#gold)" '
                        'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/><circle cx="20" cy="25" r="3" '
                        'fill="#e8432f"/>' % OUTLINE, "Super armour: a crown."),
    }
    for name, (body, note) in icons.items():
        write(os.path.join(ART, f"{name}.svg"), 40, 40, body, note)
    write(os.path.join(ART, "nameandzhanlibg.svg"), 720, 60,
          '<rect width="720" height="60" fill="url(#woodDark)"/><rect y="0" width="720" height="4" fill="url(#gold)"/>'
          '<rect y="56" width="720" height="4" fill="url(#gold)"/>'
          '<rect x="520" y="10" width="190" height="40" rx="20" fill="#1d110a" opacity=".55"/>',
          "A side's name strip: dark wood between gold edges.")
    write(os.path.join(ART, "shanbi.svg"), 90, 44, lettering(45, 34, 32, "闪避", "#bfe9ff", TITLE),
          "The dodge mark over an army.")
    # The name's box stands 15 px left of the banner and is 150 wide, so the banner's
    # middle lies 60 px in from its left edge, under the name.
    write(os.path.join(ART, "skillbg.svg"), 120, 70,
          '<path d="M2 12 H118 L110 35 L118 58 H2 L10 35 Z" fill="url(#btnRed)" stroke="%s" stroke-width="3" '
          'stroke-linejoin="round"/><path d="M16 18 H104" stroke="#fff" stroke-width="3" opacity=".35"/>' % OUTLINE,
          "The banner that carries a skill's name in its spotlight.")
    write(os.path.join(ART, "jiesuanbg.svg"), 180, 320,
          '<defs><radialGradient id="v" cx=".5" cy=".5" r=".7"><stop stop-color="#3b1d0c"/><stop offset="1" '
          'stop-color="#000"/></radialGradient></defs><rect width="180" height="320" fill="url(#v)"/>',
          "The prologue's dim during a skill: a warm dark vignette, stretched over the screen.")
    write(os.path.join(ART, "zhandoushengli.svg"), 230, 80,
          '<path d="M4 24 H226 L214 46 L226 68 H4 L16 46 Z" fill="url(#btnRed)" stroke="%s" stroke-width="3"/>'
          % OUTLINE + lettering(115, 58, 40, "战斗胜利", "url(#gold)", TITLE, width=7),
          "The win title on a red ribbon.")
    write(os.path.join(ART, "zhandoushibai.svg"), 230, 80,
          '<path d="M4 24 H226 L214 46 L226 68 H4 L16 46 Z" fill="url(#btnOff)" stroke="%s" stroke-width="3"/>'
          % OUTLINE + lettering(115, 58, 40, "战斗失败", "#dfe8f2", TITLE, width=7),
          "The loss title on a grey ribbon.")
    write(os.path.join(ART, "goods.svg"), 200, 46,
          '<rect x="2" y="4" width="196" height="38" rx="19" fill="url(#woodDark)" stroke="url(#gold)" '
          'stroke-width="3"/>' + lettering(100, 33, 26, "获得奖励", "#fff3c4", TITLE, width=5),
          "The label over the reward tiles.")
    write(os.path.join(ART, "mestxt.svg"), 300, 40, lettering(150, 30, 28, "点击屏幕继续", "#fff3c4", TITLE),
          "The prompt to touch the result screen.")
    write(os.path.join(ART, "partnermovbg.svg"), 96, 96,
          '<rect x="3" y="3" width="90" height="90" rx="14" fill="url(#paper)" stroke="%s" stroke-width="3"/>'
          '<rect x="9" y="9" width="78" height="30" rx="10" fill="#fff" opacity=".35"/>' % OUTLINE,
          "The parchment behind a reward tile.")
    write(os.path.join(ART, "fast.svg"), 112, 112,
          '<circle cx="56" cy="56" r="50" fill="url(#btnGold)" stroke="%s" stroke-width="4"/>'
          '<circle cx="56" cy="56" r="43" fill="none" stroke="#fff" stroke-width="3" opacity=".45"/>'
          '<path d="M30 38 L52 56 L30 74 Z M56 38 L78 56 L56 74 Z" fill="#fff8e0" stroke="%s" stroke-width="3" '
          'stroke-linejoin="round"/>' % (OUTLINE, OUTLINE) + lettering(56, 100, 20, "快速", "#fff3c4", TITLE, width=4),
          "The fast-battle button: a glossy gold disc with a fast-forward mark.")
    write(os.path.join(ART, "partneradd.svg"), 400, 190, partner_headline(),
          "The unlock notice's headline for a higher deploy cap: a party of three in a burst of light over the ribbon.")


def partner_headline():
    cx, cy = 200, 92
    reach = 96
    rays = "".join(
        f'<path d="M{cx} {cy} L{cx + reach * math.cos(math.radians(a - 8)):.1f} {cy + reach * math.sin(math.radians(a - 8)):.1f} '
        f'L{cx + reach * math.cos(math.radians(a + 8)):.1f} {cy + reach * math.sin(math.radians(a + 8)):.1f} Z" '
        f'fill="url(#r)"/>' for a in range(0, 360, 30))
    glow = (f'<defs><radialGradient id="g"><stop stop-color="#fff6c8" stop-opacity=".95"/>'
            f'<stop offset="1" stop-color="#ffd95e" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="r" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{reach}">'
            f'<stop stop-color="#ffe680" stop-opacity=".75"/><stop offset="1" stop-color="#ffe680" stop-opacity="0"/>'
            f'</radialGradient></defs>{rays}<circle cx="{cx}" cy="{cy}" r="80" fill="url(#g)"/>')

    def member(x, y, r, body):
        return (f'<path d="M{x - r * 1.5} {y + r * 2.6} Q{x - r * 1.5} {y + r * 0.9} {x} {y + r * 0.9} '
                f'Q{x + r * 1.5} {y + r * 0.9} {x + r * 1.5} {y + r * 2.6} Z" fill="{body}" stroke="{OUTLINE}" '
                f'stroke-width="3" stroke-linejoin="round"/>'
                f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffe0c0" stroke="{OUTLINE}" stroke-width="3"/>'
                f'<path d="M{x - r} {y - r * 0.1} Q{x} {y - r * 1.6} {x + r} {y - r * 0.1} Q{x} {y - r * 0.6} '
                f'{x - r} {y - r * 0.1} Z" fill="#7a4a26" stroke="{OUTLINE}" stroke-width="2"/>')
    party = member(142, 66, 17, "#4fa0e0") + member(258, 66, 17, "#e05a4a") + member(200, 52, 22, "#5cb84a")
    plus = (f'<circle cx="290" cy="40" r="20" fill="url(#btnGreen)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M290 29 V51 M279 40 H301" stroke="#fff" stroke-width="6" stroke-linecap="round"/>')
    ribbon = (f'<path d="M46 126 H354 L340 145 L354 164 H46 L60 145 Z" fill="url(#btnBlue)" stroke="{OUTLINE}" '
              f'stroke-width="3"/>' + lettering(200, 157, 32, "上阵人数提升", "#ffffff", TITLE, width=6))
    return glow + party + plus + ribbon


def battlefield():
    trees = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3f8f3a" stroke="#24561f" stroke-width="4"/>'
        f'<circle cx="{x - r * .3}" cy="{y - r * .3}" r="{r * .45}" fill="#6bbf4e" opacity=".7"/>'
        for x, y, r in [(30, 140, 70), (700, 220, 80), (10, 560, 60), (715, 700, 70), (40, 1000, 75),
                        (690, 1120, 70), (660, 420, 50), (70, 820, 45)])
    tufts = "".join(f'<path d="M{x} {y} l6 -14 l6 14 l6 -10 l4 10" fill="none" stroke="#4f9a3c" stroke-width="3"/>'
                    for x, y in [(180, 300), (520, 360), (240, 720), (470, 640), (160, 1040), (560, 980),
                                 (330, 180), (400, 1150)])
    body = ('<defs><linearGradient id="f" x2="0" y2="1"><stop stop-color="#9fd672"/><stop offset=".5" '
            'stop-color="#86c45c"/><stop offset="1" stop-color="#74b34f"/></linearGradient></defs>'
            '<rect width="720" height="1280" fill="url(#f)"/>'
            '<ellipse cx="360" cy="640" rx="300" ry="560" fill="#d9c089" opacity=".85"/>'
            '<ellipse cx="360" cy="640" rx="250" ry="500" fill="#e6d3a3" opacity=".6"/>' + tufts + trees)
    write(os.path.join(ROOT, "bgs", "zhandoubg.jpg.svg"), 720, 1280, body,
          "The battlefield: a trodden clearing in the meadow, woods at the edges.")


if __name__ == "__main__":
    os.makedirs(ART, exist_ok=True)
    digits()
    pictures()
    battlefield()
