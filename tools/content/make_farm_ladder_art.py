#!/usr/bin/env python3
"""Writes the farm's and the ladder's pictures: trees in their stages, the
planting choices, the raid drawer's buttons and cards, the ladder's cards and
buttons, the board rows' medals and frames, the ranking tabs and value icons,
and the backdrops of the farm, the ladder and the ranking screen. Edit here and
run again; the files are committed."""
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
COMMON = os.path.join(ROOT, "allrole")
FARM = os.path.join(ROOT, "allrole", "farm")
LADDER = os.path.join(ROOT, "allrole", "ladder")
BGS = os.path.join(ROOT, "bgs")
OUTLINE = "#3a2418"
TITLE = "LXGW WenKai"


def write(folder, name, w, h, body, note, ext=".svg"):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ext), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {note} -->\n{body}\n</svg>\n")


def lettering(x, y, size, text, fill, stroke=OUTLINE, width=6):
    common = f'x="{x}" y="{y}" font-family="{TITLE}" font-size="{size}" font-weight="bold" text-anchor="middle"'
    return (f'<text {common} stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>')


def round_button(w, h, fill, inner):
    r = min(w, h) / 2 - 3
    cx, cy = w / 2, h / 2
    return (f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{OUTLINE}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<ellipse cx="{cx}" cy="{cy - r * 0.5}" rx="{r * 0.6}" ry="{r * 0.3}" fill="#fff" opacity=".3"/>' + inner)


def pill(w, h, fill, text, size):
    return (f'<rect x="2" y="6" width="{w - 4}" height="{h - 8}" rx="{(h - 8) / 2}" fill="{OUTLINE}"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 8}" rx="{(h - 8) / 2}" fill="{fill}" '
            f'stroke="{OUTLINE}" stroke-width="3"/>'
            f'<rect x="{h / 3}" y="6" width="{w - h * 2 / 3}" height="{(h - 8) / 3}" rx="{(h - 8) / 6}" '
            f'fill="#fff" opacity=".3"/>' + lettering(w / 2, h / 2 + size * 0.3, size, text, "#fff", width=5))


def diamond(cx, cy, s):
    return (f'<path d="M{cx - s} {cy - s * 0.3} L{cx - s * 0.5} {cy - s} L{cx + s * 0.5} {cy - s} L{cx + s} '
            f'{cy - s * 0.3} L{cx} {cy + s} Z" fill="url(#gem)" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{cx - s * 0.5} {cy - s * 0.6} L{cx} {cy - s * 0.8}" stroke="#fff" stroke-width="2" '
            f'opacity=".7"/>')


def log(cx, cy, s):
    return (f'<rect x="{cx - s}" y="{cy - s * 0.35}" width="{2 * s}" height="{s * 0.7}" rx="{s * 0.3}" '
            f'fill="#a0622e" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<ellipse cx="{cx + s}" cy="{cy}" rx="{s * 0.28}" ry="{s * 0.35}" fill="#e9c27d" '
            f'stroke="{OUTLINE}" stroke-width="2"/>')


def orb(cx, cy, s):
    return (f'<circle cx="{cx}" cy="{cy}" r="{s}" fill="#b57cff" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<circle cx="{cx - s * 0.3}" cy="{cy - s * 0.3}" r="{s * 0.35}" fill="#fff" opacity=".7"/>')


def log_pile(cx, cy, s):
    # Three logs, two below and one on top, their cut ends towards the viewer.
    out = ''
    for (dx, dy) in [(-0.55, 0.35), (0.55, 0.35), (0, -0.45)]:
        x, y, r = cx + dx * s, cy + dy * s, s * 0.5
        out += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#a0622e" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<circle cx="{x}" cy="{y}" r="{r * 0.68}" fill="#e9c27d"/>'
                f'<circle cx="{x}" cy="{y}" r="{r * 0.36}" fill="none" stroke="#b98a48" stroke-width="1.5"/>')
    return out


def glowing_orb(cx, cy, s):
    return (f'<circle cx="{cx}" cy="{cy}" r="{s * 1.25}" fill="#d8b8ff" opacity=".45"/>' + orb(cx, cy, s) +
            f'<path d="M{cx + s * 0.9} {cy - s * 1.2} l2 5 l5 2 l-5 2 l-2 5 l-2 -5 l-5 -2 l5 -2 z" fill="#fff7c0" '
            f'stroke="{OUTLINE}" stroke-width="1"/>')


def choice_tile(fruit):
    # A small tree behind, its crop large in front, on a paper tile.
    return (f'<rect x="2" y="2" width="60" height="60" rx="14" fill="url(#paper)" stroke="{OUTLINE}" '
            'stroke-width="3"/>'
            '<ellipse cx="24" cy="52" rx="16" ry="4" fill="#7a4c26" opacity=".5"/>'
            f'<rect x="21" y="30" width="6" height="22" rx="2" fill="#8a5a2b" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<circle cx="24" cy="22" r="13" fill="#3f9a3a" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<circle cx="14" cy="30" r="8" fill="#4db044" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<circle cx="34" cy="30" r="8" fill="#4db044" stroke="{OUTLINE}" stroke-width="1.5"/>'
            '<ellipse cx="20" cy="15" rx="6" ry="3" fill="#fff" opacity=".3"/>' + fruit(42, 40, 13))


SOIL = (f'<ellipse cx="72" cy="104" rx="64" ry="20" fill="#5e3a1c" stroke="{OUTLINE}" stroke-width="3"/>'
        '<ellipse cx="72" cy="100" rx="54" ry="13" fill="#7a4c26"/>'
        '<path d="M34 100 q10 -5 20 0 M62 98 q10 -5 20 0 M90 100 q10 -5 20 0" stroke="#4a2c14" '
        'stroke-width="2.5" fill="none"/>')


def tree(fruit):
    body = SOIL + (f'<rect x="64" y="52" width="16" height="52" rx="5" fill="#8a5a2b" stroke="{OUTLINE}" '
                   'stroke-width="3"/>'
                   f'<circle cx="72" cy="40" r="34" fill="#3f9a3a" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<circle cx="46" cy="56" r="20" fill="#4db044" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<circle cx="98" cy="56" r="20" fill="#4db044" stroke="{OUTLINE}" stroke-width="3"/>'
                   '<ellipse cx="62" cy="22" rx="14" ry="7" fill="#fff" opacity=".25"/>')
    for (x, y) in [(50, 40), (92, 36), (72, 62)]:
        body += fruit(x, y, 10)
    return body


def farm():
    write(FARM, "null", 144, 128, SOIL, "An empty plot: tilled soil.")
    write(FARM, "small", 144, 128, SOIL + (
        '<path d="M72 100 V70" stroke="#4b8a2c" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M72 78 C52 74 46 58 50 52 C64 54 72 64 72 78 Z" fill="#6cc24a" stroke="{OUTLINE}" '
        'stroke-width="3"/>'
        f'<path d="M72 72 C92 68 98 52 94 46 C80 48 72 58 72 72 Z" fill="#7fd65a" stroke="{OUTLINE}" '
        'stroke-width="3"/>'), "A young tree, still growing.")
    write(FARM, "zuanshi", 144, 128, tree(diamond), "A ripe diamond tree.")
    write(FARM, "jingyan", 144, 128, tree(orb), "A ripe experience tree.")
    for name, fruit, note in [("zuanshibg", diamond, "diamond"), ("mucaibg", log_pile, "wood"),
                              ("jingyanbg", glowing_orb, "experience")]:
        write(FARM, name, 64, 64, choice_tile(fruit), f"The planting choice of the {note} tree: the tree and its crop.")
    write(FARM, "qiangduo", 130, 52,
          f'<path d="M6 10 H124 L114 26 L124 42 H6 L16 26 Z" fill="url(#btnRed)" stroke="{OUTLINE}" '
          'stroke-width="3"/>' + lettering(65, 36, 26, "抢 夺", "#fff", width=5), "The raid drawer's title.")
    write(FARM, "suojin", 40, 80,
          f'<rect x="2" y="2" width="36" height="76" rx="12" fill="url(#wood)" stroke="{OUTLINE}" '
          'stroke-width="3"/><path d="M26 22 L12 40 L26 58" fill="none" stroke="#ffe680" stroke-width="6" '
          'stroke-linecap="round" stroke-linejoin="round"/>', "The drawer's handle arrow (points to open).")
    write(FARM, "backhome", 110, 110, round_button(110, 110, "url(#btnGreen)",
          f'<path d="M30 58 L55 34 L80 58 V80 H30 Z" fill="#fff4d8" stroke="{OUTLINE}" stroke-width="3" '
          'stroke-linejoin="round"/><rect x="48" y="62" width="14" height="18" fill="#a0622e"/>'
          + lettering(55, 100, 20, "回家", "#fff", width=4)), "The drawer's way home.")
    write(FARM, "fresh", 110, 110, round_button(110, 110, "url(#btnBlue)",
          '<path d="M34 52 A22 22 0 0 1 74 44" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
          '<path d="M76 60 A22 22 0 0 1 36 68" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
          '<path d="M68 32 L78 46 L62 48 Z M42 80 L32 66 L48 64 Z" fill="#fff"/>'
          + lettering(55, 100, 20, "换一批", "#fff", width=4)), "The drawer's refresh.")
    write(FARM, "tongji", 85, 140,
          f'<rect x="2" y="2" width="81" height="136" rx="12" fill="url(#paper)" stroke="{OUTLINE}" '
          'stroke-width="3"/><rect x="7" y="7" width="71" height="60" rx="8" fill="#d9c08a" opacity=".6"/>',
          "A raided-by card, drawn at twice its size.")
    write(FARM, "touqubtnlight", 110, 110, round_button(110, 110, "url(#btnRed)",
          '<path d="M34 40 h42 l-6 34 h-30 z" fill="#5b3620" stroke="#3a2418" stroke-width="3"/>'
          '<circle cx="46" cy="50" r="5" fill="#fff"/><circle cx="64" cy="50" r="5" fill="#fff"/>'
          + lettering(55, 100, 20, "被抢", "#fff", width=4)), "The raided-by list button.")
    write(FARM, "tishiinfo", 36, 36,
          f'<circle cx="18" cy="18" r="15" fill="#e8432e" stroke="{OUTLINE}" stroke-width="3"/>'
          + lettering(18, 27, 24, "!", "#fff", width=3), "The notice on the raided-by button.")


def common():
    write(COMMON, "partnerbg", 210, 330,
          f'<rect x="3" y="3" width="204" height="324" rx="18" fill="url(#paper)" stroke="{OUTLINE}" '
          'stroke-width="4"/><rect x="12" y="12" width="186" height="306" rx="12" fill="none" '
          'stroke="#d6b475" stroke-width="2"/>', "A player card's backdrop.")
    write(COMMON, "zhanliimg", 70, 34,
          f'<rect x="2" y="2" width="66" height="30" rx="15" fill="url(#btnRed)" stroke="{OUTLINE}" '
          'stroke-width="2.5"/>' + lettering(35, 26, 22, "战力", "#fff", width=4), "The power label.")
    write(COMMON, "sortimg", 70, 34,
          f'<rect x="2" y="2" width="66" height="30" rx="15" fill="url(#btnBlue)" stroke="{OUTLINE}" '
          'stroke-width="2.5"/>' + lettering(35, 26, 22, "排名", "#fff", width=4), "The rank label.")
    write(COMMON, "battleimage", 160, 64, pill(160, 64, "url(#btnRed)", "挑 战", 30), "A fight button.")
    write(COMMON, "change", 180, 70, pill(180, 70, "url(#btnBlue)", "换一批", 30), "The change-opponents button.")


def ladder():
    write(LADDER, "tiaozhancishuimg", 130, 40,
          f'<rect x="2" y="2" width="126" height="36" rx="18" fill="url(#woodDark)" stroke="{OUTLINE}" '
          'stroke-width="2.5"/>' + lettering(65, 29, 24, "挑战次数", "#ffe680", width=4), "The attempts label.")
    write(LADDER, "addimg", 56, 56, round_button(56, 56, "url(#btnGreen)",
          '<path d="M28 16 V40 M16 28 H40" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'),
          "The buy-an-attempt button.")
    for name, text, fill in [("buzhen", "布阵", "url(#btnGreen)"), ("sort", "排行", "url(#btnBlue)")]:
        write(LADDER, name, 120, 120, round_button(120, 120, fill,
              lettering(60, 72, 32, text, "#fff", width=5)), f"The {name} button of the ladder.")
    write(LADDER, "boxclose", 120, 120, round_button(120, 120, "url(#btnGold)",
          f'<rect x="30" y="46" width="60" height="40" rx="6" fill="#c0392b" stroke="{OUTLINE}" stroke-width="3"/>'
          f'<path d="M30 56 Q60 26 90 56 Z" fill="#e74c3c" stroke="{OUTLINE}" stroke-width="3"/>'
          '<rect x="54" y="56" width="12" height="14" fill="url(#gold)" stroke="#3a2418" stroke-width="2"/>'
          + lettering(60, 108, 20, "奖励", "#fff", width=4)), "The prize button: a closed chest.")
    medal_colours = {1: ("#ffd23c", "#d98b1f"), 2: ("#e8eef5", "#9aa8b8"), 3: ("#f0a868", "#a8612c")}
    for rank, (light, dark) in medal_colours.items():
        write(LADDER, f"num{rank}", 80, 90,
              f'<path d="M24 4 L36 40 L44 40 L56 4 Z" fill="#c0392b" stroke="{OUTLINE}" stroke-width="2.5"/>'
              f'<circle cx="40" cy="56" r="30" fill="{light}" stroke="{OUTLINE}" stroke-width="3"/>'
              f'<circle cx="40" cy="56" r="22" fill="none" stroke="{dark}" stroke-width="3"/>'
              + lettering(40, 68, 32, str(rank), dark, stroke="#fff", width=4), f"The medal of rank {rank}.")
        write(LADDER, f"kuang{rank}", 120, 120,
              f'<rect x="4" y="4" width="112" height="112" rx="18" fill="none" stroke="{OUTLINE}" stroke-width="8"/>'
              f'<rect x="4" y="4" width="112" height="112" rx="18" fill="none" stroke="{light}" stroke-width="5"/>'
              f'<circle cx="12" cy="12" r="7" fill="{light}" stroke="{OUTLINE}" stroke-width="2"/>'
              f'<circle cx="108" cy="12" r="7" fill="{light}" stroke="{OUTLINE}" stroke-width="2"/>',
              f"The figure frame of rank {rank}.")
    write(LADDER, "kuang4", 120, 120,
          f'<rect x="4" y="4" width="112" height="112" rx="18" fill="none" stroke="{OUTLINE}" stroke-width="7"/>'
          '<rect x="4" y="4" width="112" height="112" rx="18" fill="none" stroke="#b58a56" stroke-width="4"/>',
          "The figure frame of ranks below the third.")
    write(LADDER, "zhuangshi", 40, 40,
          '<path d="M20 2 L25 15 L38 20 L25 25 L20 38 L15 25 L2 20 L15 15 Z" fill="url(#gold)" '
          f'stroke="{OUTLINE}" stroke-width="2"/>', "A row's ornament.")
    tabs = [("zhanli", "战力榜"), ("guanqia", "关卡榜"), ("jingji", "勇气榜"), ("tianti1", "竞技榜"),
            ("shilian", "试练榜"), ("heilong", "黑龙榜")]
    for name, text in tabs:
        write(LADDER, name, 112, 56,
              f'<rect x="2" y="2" width="108" height="52" rx="12" fill="url(#wood)" stroke="{OUTLINE}" '
              'stroke-width="3"/>' + lettering(56, 38, 26, text, "#ffe680", width=5), f"The ranking tab {text}.")
    write(LADDER, "biankuangxuanzhong", 120, 64,
          '<rect x="3" y="3" width="114" height="58" rx="14" fill="none" stroke="#ffe680" stroke-width="5"/>'
          '<rect x="3" y="3" width="114" height="58" rx="14" fill="#fff" opacity=".15"/>',
          "The frame of the chosen tab.")
    icons = [("zhanlimg", "url(#btnRed)", "战"), ("guanqiaimg", "url(#btnGreen)", "关"),
             ("jifenimg", "url(#btnBlue)", "积"), ("cengshuimg", "url(#btnGold)", "层")]
    for name, fill, text in icons:
        write(LADDER, name, 40, 40, round_button(40, 40, fill, lettering(20, 28, 22, text, "#fff", width=4)),
              f"A row's value icon ({text}).")


def backdrop(name, top, bottom, note, extra):
    rng = random.Random(name)
    body = (f'<defs><linearGradient id="sky_{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="720" height="1280" fill="url(#sky_{name})"/>')
    body += extra(rng)
    write(BGS, name, 720, 1280, body, note, ext=".jpg.svg")


def farm_extra(rng):
    out = '<rect y="230" width="720" height="1050" fill="#86c55a"/>'
    for _ in range(40):
        out += (f'<ellipse cx="{rng.randint(0, 720)}" cy="{rng.randint(260, 1280)}" rx="{rng.randint(40, 90)}" '
                f'ry="{rng.randint(15, 32)}" fill="{rng.choice(["#79b950", "#94d067"])}"/>')
    # Hills and a fence along the far edge.
    out += '<path d="M0 240 Q180 160 360 230 T720 220 V260 H0 Z" fill="#5fa84a"/>'
    for x in range(0, 721, 48):
        out += f'<rect x="{x}" y="236" width="12" height="46" rx="3" fill="#c49255" stroke="#3a2418" stroke-width="2"/>'
    out += '<rect y="248" width="720" height="8" fill="#a0703c"/><rect y="266" width="720" height="8" fill="#a0703c"/>'
    # The path the plots lie along.
    out += ('<path d="M260 300 C420 500 300 700 520 900 S640 1200 600 1280 H700 C720 1100 640 950 600 880 '
            'C420 680 520 480 340 300 Z" fill="#d9b77a" opacity=".55"/>')
    for _ in range(30):
        x, y = rng.randint(0, 720), rng.randint(300, 1280)
        out += f'<circle cx="{x}" cy="{y}" r="4" fill="{rng.choice(["#fff", "#ffd1dc", "#fff3a0"])}"/>'
    return out + farm_buildings()


def farm_buildings():
    """The farmyard around the plots: a barn, haystacks, a pond and bushes, clear of the plots and the path."""
    o = OUTLINE
    out = '<ellipse cx="140" cy="792" rx="120" ry="16" fill="#5e9a3e" opacity=".6"/>'
    # The barn, lit from above.
    out += (f'<path d="M40 690 L140 620 L240 690 V790 H40 Z" fill="#c8402e" stroke="{o}" stroke-width="4" '
            'stroke-linejoin="round"/>'
            f'<path d="M28 698 L140 612 L252 698" fill="none" stroke="#f4ead2" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M28 698 L140 612 L252 698" fill="none" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="100" y="712" width="80" height="78" fill="#8a2a1e" stroke="{o}" stroke-width="3"/>'
            f'<path d="M100 712 L180 790 M180 712 L100 790" stroke="#f4ead2" stroke-width="6"/>'
            f'<rect x="100" y="712" width="80" height="78" fill="none" stroke="{o}" stroke-width="3"/>'
            f'<circle cx="140" cy="668" r="13" fill="#f4ead2" stroke="{o}" stroke-width="3"/>'
            '<path d="M56 700 L140 640 L160 654 L70 716 Z" fill="#fff" opacity=".15"/>')
    # Haystacks.
    for (x, y) in [(70, 980), (150, 1010)]:
        out += (f'<ellipse cx="{x}" cy="{y + 36}" rx="52" ry="10" fill="#5e9a3e" opacity=".6"/>'
                f'<path d="M{x - 48} {y + 36} Q{x - 44} {y - 30} {x} {y - 34} Q{x + 44} {y - 30} {x + 48} {y + 36} Z" '
                f'fill="#e8c04a" stroke="{o}" stroke-width="3"/>'
                f'<path d="M{x - 30} {y + 10} q14 -8 26 0 M{x + 2} {y - 10} q14 -8 26 0 M{x - 10} {y + 26} q14 -8 26 0" '
                'fill="none" stroke="#b8902e" stroke-width="3" stroke-linecap="round"/>'
                f'<ellipse cx="{x - 14}" cy="{y - 16}" rx="14" ry="7" fill="#fff" opacity=".3"/>')
    # The pond, with lily pads.
    out += (f'<ellipse cx="350" cy="1070" rx="120" ry="48" fill="#5fb8e0" stroke="{o}" stroke-width="4"/>'
            '<ellipse cx="330" cy="1056" rx="70" ry="18" fill="#9fdcf5" opacity=".7"/>'
            f'<ellipse cx="300" cy="1084" rx="18" ry="8" fill="#4db044" stroke="{o}" stroke-width="2"/>'
            f'<ellipse cx="400" cy="1090" rx="14" ry="6" fill="#4db044" stroke="{o}" stroke-width="2"/>'
            '<circle cx="404" cy="1086" r="4" fill="#ffd1dc"/>')
    # Bushes under the fence, either side of the path's start.
    for (x, y, r) in [(150, 300, 26), (190, 296, 20), (470, 300, 24), (640, 296, 28), (680, 304, 20)]:
        out += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4d9a3a" stroke="{o}" stroke-width="3"/>'
                f'<ellipse cx="{x - r * 0.3:.1f}" cy="{y - r * 0.45:.1f}" rx="{r * 0.4:.1f}" ry="{r * 0.2:.1f}" '
                'fill="#fff" opacity=".25"/>')
    return out


def arena_extra(rng):
    out = '<rect y="860" width="720" height="420" fill="#8a5a2b"/>'
    out += '<path d="M0 860 Q360 800 720 860 V900 H0 Z" fill="#a0703c"/>'
    for x in range(20, 720, 100):
        out += (f'<rect x="{x}" y="120" width="40" height="740" fill="#b89a78" stroke="#3a2418" stroke-width="3"/>'
                f'<rect x="{x - 8}" y="110" width="56" height="24" fill="#c8ab8a" stroke="#3a2418" stroke-width="3"/>')
    # Bunting slung from column to column, its pennants hanging from the rope.
    colours = ["#e8432e", "#f2b630", "#3f8fd8", "#4db044"]
    for k, x in enumerate(range(40, 620, 100)):
        x0, x1 = x + 20, x + 120
        out += (f'<path d="M{x0} 150 Q{(x0 + x1) / 2} 186 {x1} 150" fill="none" stroke="{OUTLINE}" '
                'stroke-width="3"/>')
        for i in range(1, 5):
            t = i / 5
            px = x0 + (x1 - x0) * t
            py = 150 + 72 * t * (1 - t)  # on the rope's curve
            c = colours[(k + i) % len(colours)]
            out += (f'<path d="M{px - 9:.1f} {py:.1f} h18 l-9 22 z" fill="{c}" stroke="{OUTLINE}" '
                    'stroke-width="2" stroke-linejoin="round"/>')
    # Light from above down each column's left face.
    for x in range(20, 720, 100):
        out += f'<rect x="{x + 4}" y="136" width="8" height="720" fill="#fff" opacity=".18"/>'
    return out


def hall_extra(rng):
    out = ''
    for k in range(8):
        out += (f'<rect x="{40 + k * 86}" y="0" width="30" height="1280" fill="#fff" opacity=".04"/>')
    for _ in range(60):
        out += (f'<circle cx="{rng.randint(0, 720)}" cy="{rng.randint(0, 1280)}" r="{rng.randint(1, 3)}" '
                'fill="#ffe680" opacity=".6"/>')
    return out


if __name__ == "__main__":
    farm()
    common()
    ladder()
    backdrop("farmbg", "#9fd8f5", "#dff3ff", "The farm: a meadow with a fence and a path.", farm_extra)
    backdrop("tiantibg", "#4a3a6a", "#c08a5a", "The ladder's arena at dusk.", arena_extra)
    backdrop("zhizunbg", "#2b1d3a", "#5b3a6a", "The hall of the ranking boards.", hall_extra)
