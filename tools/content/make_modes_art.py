#!/usr/bin/env python3
"""Writes the side modes' pictures under content/allrole/modes/ and their
backdrops under content/bgs/: the hub's stat labels, the mode screens' plates,
badges and stamps, and one backdrop for each place. Edit here and run again."""
import math
import os
import random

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


def main():
    os.makedirs(ART, exist_ok=True)
    labels()
    keep_backdrop()


if __name__ == "__main__":
    main()
