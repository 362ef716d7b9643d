#!/usr/bin/env python3
"""Writes the pictures of the tavern, exchange, handbook, bag, shop, gem workshop
and team equipment under content/allrole/items/, and their two backdrops under
content/bgs/. One dark-brown outline, light from above, the kit's palette.
Edit here and run again; the files it writes are committed."""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
ART = os.path.join(ROOT, "allrole", "items")
BGS = os.path.join(ROOT, "bgs")
OUTLINE = "#3a2418"
FONT = "WenQuanYi Micro Hei"
TITLE = "LXGW WenKai"
LINE = f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
# Tier fills: white, green, blue, purple, gold, flash gold.
TIERS = [("#f2efe6", "#b9b3a6"), ("#9be07a", "#3f9a3a"), ("#8cc8ff", "#2f6fc9"),
         ("#d9a2ff", "#7a3bb8"), ("#ffe07a", "#d08a12"), ("#fff6a8", "#ffb22e")]


def write(folder, name, w, h, body, note, ext=".svg"):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ext), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {note} -->\n{body}\n</svg>\n")


# Pictures this large are files of their own, so that the shared atlas keeps to one page.
LARGE = 200 * 200


def art(name, w, h, body, note):
    write(ART, name, w, h, body, note, ext=".png.svg" if w * h >= LARGE else ".svg")


def lettering(x, y, size, text, fill, font=FONT, stroke=OUTLINE, width=5, anchor="middle"):
    common = (f'x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="bold" '
              f'text-anchor="{anchor}"')
    return (f'<text {common} stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{fill}">{text}</text>')


def grad(gid, top, bottom, vertical=True):
    xy = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
    return (f'<linearGradient id="{gid}" {xy}><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def button(name, w, h, fill, label, size, note):
    r = h / 2 - 4
    body = (f'<rect x="3" y="7" width="{w-6}" height="{h-10}" rx="{r}" fill="{OUTLINE}"/>'
            f'<rect x="3" y="3" width="{w-6}" height="{h-10}" rx="{r}" fill="url(#{fill})" {LINE}/>'
            f'<rect x="{r}" y="8" width="{w-2*r}" height="{(h-10)*0.3:.1f}" rx="6" fill="#fff" opacity=".35"/>'
            + lettering(w / 2, h / 2 + size * 0.33, size, label, "#fff"))
    art(name, w, h, body, note)


def round_button(name, label, icon, note, ring="gold"):
    w, h = 100, 118
    body = (f'<circle cx="50" cy="50" r="44" fill="{OUTLINE}"/>'
            f'<circle cx="50" cy="47" r="44" fill="url(#{ring})" {LINE}/>'
            f'<circle cx="50" cy="47" r="36" fill="url(#woodDark)" {THIN}/>'
            f'<path d="M24 34q26-22 52 0" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="6" stroke-linecap="round"/>'
            f'<g transform="translate(50 47)">{icon}</g>' + lettering(50, 112, 22, label, "#fff"))
    art(name, w, h, body, note)


def coin(x, y, r=12):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#gold)" {THIN}/>'
            f'<rect x="{x-r*0.3:.1f}" y="{y-r*0.3:.1f}" width="{r*0.6:.1f}" height="{r*0.6:.1f}" fill="#a35f10"/>')


def diamond(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-18-6l8-10h20l8 10-18 22z" fill="url(#gem)" {THIN}/>'
            f'<path d="M-18-6h36M-10-16l4 10 6 22M10-16l-4 10-6 22" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<path d="M-8-13h8l-3 5z" fill="#fff" opacity=".7"/></g>')


def medal(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-10-26h8l2 12h-6zM10-26h-8l-2 12h6z" fill="#cf3b2e" {THIN}/>'
            f'<circle cy="4" r="16" fill="url(#gold)" {THIN}/><path d="M0-6l3 7h7l-6 4 2 7-6-4-6 4 2-7-6-4h7z" fill="#fff6c8" {THIN}/></g>')


def stone(x, y, s=1.0, fill="#b8c4d8", glow="#ffffff"):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-14-4l6-12h16l8 10-4 16-14 6-12-8z" fill="{fill}" {THIN}/>'
            f'<path d="M-6-10l5 9-9 5" fill="none" stroke="{glow}" stroke-width="2" opacity=".8"/></g>')


# ---- the tavern -----------------------------------------------------------------------

def tavern_backdrop():
    rnd = random.Random(7)
    parts = [
        '<defs>'
        + grad("wall", "#6b4128", "#3d2415")
        + grad("floor", "#8a5a34", "#5a3820")
        + '<radialGradient id="hearth" cx=".5" cy=".45" r=".6"><stop stop-color="#ffd98a" stop-opacity=".9"/>'
          '<stop offset="1" stop-color="#ff9a3a" stop-opacity="0"/></radialGradient>'
          '<radialGradient id="lamp" cx=".5" cy=".5" r=".5"><stop stop-color="#fff2b0" stop-opacity=".55"/>'
          '<stop offset="1" stop-color="#ffcf6a" stop-opacity="0"/></radialGradient></defs>',
        '<rect width="720" height="1280" fill="url(#wall)"/>',
    ]
    # Plank walls.
    for x in range(0, 720, 60):
        parts.append(f'<rect x="{x}" y="0" width="60" height="860" fill="#000" opacity="{0.04 + (x // 60 % 3) * 0.03:.2f}"/>'
                     f'<path d="M{x} 0v860" stroke="#2a170c" stroke-width="3" opacity=".6"/>')
    # Shelves with mugs and bottles.
    for y in (250, 420):
        parts.append(f'<rect x="40" y="{y}" width="640" height="18" rx="4" fill="url(#wood)" {THIN}/>')
        for i in range(9):
            x = 70 + i * 70 + rnd.randint(-6, 6)
            if i % 3 == 0:
                parts.append(f'<rect x="{x}" y="{y-46}" width="26" height="46" rx="6" fill="#f3e6c8" {THIN}/>'
                             f'<path d="M{x+26} {y-36}q12 0 12 12t-12 12" fill="none" {THIN}/>'
                             f'<rect x="{x-2}" y="{y-52}" width="30" height="10" rx="5" fill="#fff" {THIN}/>')
            else:
                col = ["#6fb85a", "#c85a4a", "#5a8ed0", "#d6a23a"][i % 4]
                parts.append(f'<path d="M{x+8} {y-62}h10v14q8 6 8 16v32h-26v-32q0-10 8-16z" fill="{col}" {THIN}/>'
                             f'<rect x="{x+6}" y="{y-66}" width="14" height="6" fill="#8a5a34" {THIN}/>')
    # The hearth's glow behind the pedestal and lanterns.
    parts.append('<ellipse cx="360" cy="640" rx="330" ry="260" fill="url(#hearth)"/>')
    for x in (110, 610):
        parts.append(f'<circle cx="{x}" cy="150" r="90" fill="url(#lamp)"/>'
                     f'<path d="M{x} 70v40" stroke="{OUTLINE}" stroke-width="3"/>'
                     f'<rect x="{x-18}" y="110" width="36" height="46" rx="8" fill="#ffd96a" {LINE}/>'
                     f'<path d="M{x-22} 110h44M{x-22} 156h44" {LINE}/>')
    # Floor boards and barrels.
    parts.append('<rect y="860" width="720" height="420" fill="url(#floor)"/>')
    for y in range(880, 1280, 56):
        parts.append(f'<path d="M0 {y}h720" stroke="#3d2415" stroke-width="3" opacity=".5"/>')
    for x, y in ((60, 760), (640, 770)):
        parts.append(f'<ellipse cx="{x}" cy="{y+90}" rx="58" ry="14" fill="#000" opacity=".25"/>'
                     f'<path d="M{x-50} {y}q-8 45 0 90h100q8-45 0-90z" fill="url(#wood)" {LINE}/>'
                     f'<path d="M{x-54} {y+25}h108M{x-54} {y+65}h108" stroke="#8a8f99" stroke-width="6"/>'
                     f'<ellipse cx="{x}" cy="{y}" rx="50" ry="12" fill="#a0703f" {LINE}/>')
    # A sign board over the room.
    parts.append('<rect x="230" y="110" width="260" height="70" rx="12" fill="url(#wood)" ' + LINE + '/>'
                 + lettering(360, 160, 40, "英雄酒馆", "#ffe27a", font=TITLE, width=6))
    for _ in range(40):
        parts.append(f'<circle cx="{rnd.randint(0, 720)}" cy="{rnd.randint(480, 860)}" r="{rnd.uniform(1, 2.5):.1f}" '
                     f'fill="#ffe9a8" opacity="{rnd.uniform(.3, .8):.2f}"/>')
    write(BGS, "zhaomubg", 720, 1280, "".join(parts), "The tavern: plank walls, shelves, lanterns and the hearth's glow.",
          ext=".jpg.svg")


def draw_cards():
    specs = [("jinbi", "金币招募", "btnGold", "".join(coin(62 + dx, 82 - dy, 16) for dx, dy in ((0, 0), (36, 0), (18, 18)))),
             ("jinbi10", "勋章十连", "btnRed", medal(80, 80, 1.6)),
             ("zuanshi1", "钻石招募", "btnBlue", diamond(80, 82, 1.6)),
             ("zuanshi10", "钻石十连", "btnBlue", diamond(60, 88, 1.1) + diamond(100, 88, 1.1) + diamond(80, 66, 1.3))]
    for name, label, fill, icon in specs:
        body = (f'<rect x="4" y="8" width="152" height="206" rx="18" fill="{OUTLINE}"/>'
                f'<rect x="4" y="4" width="152" height="204" rx="18" fill="url(#{fill})" {LINE}/>'
                f'<rect x="16" y="16" width="128" height="128" rx="12" fill="url(#paper)" {THIN}/>'
                f'<rect x="22" y="22" width="116" height="30" rx="10" fill="#fff" opacity=".45"/>'
                f'{icon}'
                + (lettering(80, 138, 22, "×10", "#fff") if name.endswith("10") else "")
                + lettering(80, 186, 28, label, "#fff", width=6))
        art(name, 160, 216, body, f"The tavern's draw button: {label}.")


def pedestals():
    # The green one is "lvtai": "lv" is the strengthening screen's lettering.
    for name, tier in (("bai", 0), ("lvtai", 1), ("lan", 2), ("zi", 3), ("jin", 4)):
        top, side = TIERS[tier]
        body = ('<defs>' + grad("p", top, side) + '</defs>'
                f'<ellipse cx="52" cy="30" rx="48" ry="16" fill="{OUTLINE}"/>'
                f'<path d="M4 22v8q0 14 48 16t48-16v-8z" fill="{side}" {LINE}/>'
                f'<ellipse cx="52" cy="22" rx="48" ry="16" fill="url(#p)" {LINE}/>'
                f'<ellipse cx="52" cy="20" rx="34" ry="9" fill="#fff" opacity=".35"/>')
        art(name, 104, 50, body, "A recruitment pedestal in its tier colour.")


def tavern_bits():
    art("namebg", 120, 34, f'<rect x="2" y="2" width="116" height="30" rx="15" fill="#2b1a10" opacity=".8" {THIN}/>'
        '<rect x="10" y="5" width="100" height="6" rx="3" fill="#fff" opacity=".15"/>', "The plate under a drawn partner's name.")
    rays = "".join(
        f'<path d="M150 150L{150 + 150 * math.cos(math.radians(a - 6)):.1f} {150 + 150 * math.sin(math.radians(a - 6)):.1f}'
        f'L{150 + 150 * math.cos(math.radians(a + 6)):.1f} {150 + 150 * math.sin(math.radians(a + 6)):.1f}z" fill="url(#r)"/>'
        for a in range(0, 360, 30))
    art("zhaomuray", 300, 300, '<defs><radialGradient id="r" cx=".5" cy=".5" r=".5"><stop stop-color="#fff" stop-opacity=".95"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>' + rays
        + '<circle cx="150" cy="150" r="50" fill="url(#r)"/>', "Rays of light behind a rare partner, tinted by the game.")
    art("zhaomuspark", 24, 24, '<path d="M12 0l3 9 9 3-9 3-3 9-3-9-9-3 9-3z" fill="#fff"/>'
        '<circle cx="12" cy="12" r="3" fill="#fff"/>', "One spark of the reveal, tinted by the game.")
    # The words sit on a band across the ring, so that they read over any face.
    art("zhaomuimage", 120, 120, '<g transform="rotate(-18 60 60)" opacity=".95">'
        '<circle cx="60" cy="60" r="50" fill="#fff" fill-opacity=".35" stroke="#c8322a" stroke-width="6"/>'
        '<circle cx="60" cy="60" r="41" fill="none" stroke="#c8322a" stroke-width="2"/>'
        '<rect x="4" y="43" width="112" height="34" rx="5" fill="#c8322a" stroke="#7a1a14" stroke-width="2"/>'
        f'<text x="60" y="70" font-family="{TITLE}" font-size="27" font-weight="bold" text-anchor="middle" '
        'fill="#fff">已兑换</text></g>',
        "The stamp on a taken offer.")
    button("duihuanpartnerbtn", 150, 56, "btnGold", "兑换", 26, "The exchange button of an offer.")
    for name, label, tier in (("lantitle", "蓝色英雄", 2), ("zititle", "紫色英雄", 3), ("jintitle", "金色英雄", 4),
                              ("shanjintitle", "闪金英雄", 5)):
        top, side = TIERS[tier]
        body = ('<defs>' + grad("t", top, side) + '</defs>'
                f'<path d="M10 10h200l-10 20 10 20h-200l10-20z" fill="{OUTLINE}" transform="translate(0 3)"/>'
                f'<path d="M10 6h200l-10 20 10 20h-200l10-20z" fill="url(#t)" {LINE}/>'
                + lettering(110, 36, 26, label, "#fff", width=5))
        art(name, 220, 54, body, f"The exchange's row title: {label}.")


# ---- handbook tabs -------------------------------------------------------------------

def tab_titles():
    for name, label, tier in (("bainame", "白色", 0), ("lvname", "绿色", 1), ("lanname", "蓝色", 2), ("ziname", "紫色", 3),
                              ("jinname", "金色", 4), ("shanjinname", "闪金", 5)):
        # Cream lettering reads on the green and the blue tab alike; the tier's own colour is the bar beneath.
        art(name, 80, 40, lettering(40, 28, 26, label, "#fffef1", width=5) +
            f'<rect x="18" y="33" width="44" height="6" rx="3" fill="{TIERS[tier][0]}" {THIN}/>',
            f"The handbook tab title: {label}.")


# ---- bag and shop --------------------------------------------------------------------

def bag_and_shop():
    art("lock", 110, 110, f'<rect x="3" y="3" width="104" height="104" rx="14" fill="#3d2a1c" opacity=".85" {LINE}/>'
        f'<path d="M40 50v-10a15 15 0 0 1 30 0v10" fill="none" stroke="#b8c4d8" stroke-width="7"/>'
        f'<rect x="32" y="48" width="46" height="36" rx="6" fill="url(#steel)" {THIN}/>'
        f'<circle cx="55" cy="63" r="5" fill="{OUTLINE}"/><path d="M55 66v8" stroke="{OUTLINE}" stroke-width="4"/>',
        "A locked bag cell.")
    button("buydown", 150, 56, "btnGreen", "购买", 26, "The buy button of a ware.")
    art("selled", 140, 64, '<g transform="rotate(-10 70 32)"><rect x="8" y="8" width="124" height="48" rx="8" fill="none" '
        'stroke="#8a8f99" stroke-width="5"/>'
        f'<text x="70" y="44" font-family="{TITLE}" font-size="30" font-weight="bold" text-anchor="middle" fill="#8a8f99">已售罄</text></g>',
        "The sold stamp of a ware.")
    for d in (5, 7, 8, 9):
        pts = " ".join(f"{30 + (28 if k % 2 == 0 else 22) * math.cos(math.pi * k / 8):.1f},"
                       f"{30 + (28 if k % 2 == 0 else 22) * math.sin(math.pi * k / 8):.1f}" for k in range(16))
        art(f"discount{d}", 60, 60, f'<polygon points="{pts}" fill="#e2452f" {THIN}/>'
            + lettering(30, 37, 20, f"{d}折", "#fff", width=4), f"A discount badge: {d} tenths of the price.")


# ---- shared feature-screen controls ---------------------------------------------------

def controls():
    art("cancertxt", 96, 40, lettering(48, 30, 28, "取消", "#fff", width=5), "The caption of a cancel button.")
    art("left", 56, 48, f'<path d="M52 24l-24-20v11h-24v18h24v11z" fill="url(#gold)" {LINE}/>',
        "The arrow from the current level to the next.")
    button("lvupbtn_up", 160, 70, "btnGold", "升 级", 30, "Team equipment's level-up button.")
    button("hecheng", 200, 76, "btnGold", "合 成", 32, "The gem workshop's craft button.")
    art("bottombg", 720, 150, '<defs>' + grad("b", "#7a4a2a", "#4a2c18") + '</defs>'
        f'<rect width="720" height="150" fill="url(#b)"/><path d="M0 4h720" stroke="#ffd98a" stroke-width="4" opacity=".7"/>'
        f'<path d="M0 8h720" stroke="{OUTLINE}" stroke-width="3"/>', "The wooden strip of gem counts.")
    art("shuxing", 680, 120, '<defs>' + grad("s", "#6b4128", "#3d2415") + '</defs>'
        f'<rect x="3" y="3" width="674" height="114" rx="16" fill="url(#s)" {LINE}/>'
        '<rect x="14" y="10" width="652" height="20" rx="8" fill="#fff" opacity=".08"/>', "Team equipment's attribute strip.")
    art("costbg", 36, 36, f'<rect x="2" y="2" width="32" height="32" rx="10" fill="#2b1a10" opacity=".75" {THIN}/>',
        "A dark frame behind a cost.")
    art("choosed", 140, 140, '<defs><radialGradient id="c" cx=".5" cy=".5" r=".5"><stop offset=".7" stop-color="#ffe27a" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#ffe27a" stop-opacity=".7"/></radialGradient></defs>'
        '<rect x="4" y="4" width="132" height="132" rx="20" fill="url(#c)"/>'
        f'<rect x="8" y="8" width="124" height="124" rx="18" fill="none" stroke="{OUTLINE}" stroke-width="7"/>'
        '<rect x="8" y="8" width="124" height="124" rx="18" fill="none" stroke="url(#gold)" stroke-width="4"/>',
        "The glowing frame of a chosen slot.")
    for k, label in enumerate(("二级宝石", "三级宝石", "四级宝石", "五级宝石"), start=1):
        # They lie on the cream panel: dark lettering with a soft rim, the chosen one in amber with a glow.
        art(f"s{k}", 120, 34, lettering(60, 26, 22, label, "#5b3620", stroke="#f3e2bd", width=3),
            f"A workshop target's name: {label}.")
        art(f"s{k}light", 120, 34, lettering(60, 26, 22, label, "#b8520a", stroke="#ffe27a", width=5),
            f"A chosen workshop target's name: {label}.")


# ---- team equipment emblems ----------------------------------------------------------

def emblems():
    icons = {
        "zhanli": f'<path d="M-40 40l70-70M-30 50l-20-20M30-30l14-14 6 20z" stroke="#e8eef7" stroke-width="14" stroke-linecap="round" fill="none"/>'
                  f'<path d="M40 40l-70-70" stroke="#e8eef7" stroke-width="14" stroke-linecap="round"/>'
                  f'<path d="M-40 40l70-70M40 40l-70-70" stroke="{OUTLINE}" stroke-width="3" fill="none" opacity=".6"/>',
        "arr": f'<path d="M-46 10h60l-14-22 46 34-46 34 14-22h-60z" fill="#ffe27a" {LINE}/>'
               f'<path d="M-50-20h30M-56 -4h24M-50 40h30" stroke="#fff" stroke-width="6" stroke-linecap="round"/>',
        "def": f'<path d="M0-50l44 14v26q0 40-44 60-44-20-44-60v-26z" fill="url(#steel)" {LINE}/>'
               f'<path d="M0-34l28 9v16q0 26-28 40z" fill="#fff" opacity=".35"/>',
        "miss": f'<path d="M-30 46q-10-60 50-96 10 50-20 80z" fill="#dff3ff" {LINE}/>'
                f'<path d="M-30 46q20-30 40-66" fill="none" {THIN}/><path d="M-52-10q20-10 40 0M-56 14q20-10 40 0" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round"/>',
        "win": f'<path d="M-30-10q0-30 20-30h30q20 0 20 24v30q0 30-30 36h-14q-26-6-26-36z" fill="#f2c18e" {LINE}/>'
               f'<path d="M-10-40v24M6-40v24M22-36v20" {THIN}/><path d="M-36 0q-20-4-16 20" fill="none" stroke="#ffe27a" stroke-width="6"/>',
    }
    names = {"zhanli": ("zhanli1", "zhanli_choose"), "arr": ("arr", "att_choose"), "def": ("def", "def_choose"),
             "miss": ("miss", "miss_choose"), "win": ("win1", "win_choose")}
    for key, icon in icons.items():
        for chosen, name in enumerate(names[key]):
            ring = "gold" if chosen else "wood"
            # The disc sits high in its square with room around it, so that neighbours on the
            # ring and the turn buttons leave it whole and its label prints below the rim.
            glow = ('<circle cx="135" cy="110" r="112" fill="url(#glow)" opacity=".8"/>' if chosen else "")
            body = (glow + f'<circle cx="135" cy="115" r="80" fill="{OUTLINE}"/>'
                    f'<circle cx="135" cy="110" r="80" fill="url(#{ring})" {LINE}/>'
                    f'<circle cx="135" cy="110" r="67" fill="url(#woodDark)" {THIN}/>'
                    '<path d="M88 78q47-40 94 0" fill="none" stroke="#fff" stroke-opacity=".25" stroke-width="9" stroke-linecap="round"/>'
                    f'<g transform="translate(135 110) scale(1.02)">{icon}</g>')
            art(name, 270, 270, body, "A team-equipment stat" + (", at the front." if chosen else "."))


def workshop_backdrop():
    rnd = random.Random(11)
    parts = ['<defs>' + grad("w", "#4a3a5a", "#241a2c")
             + '<radialGradient id="f" cx=".5" cy=".5" r=".5"><stop stop-color="#ffb35a" stop-opacity=".7"/>'
               '<stop offset="1" stop-color="#ff7a2e" stop-opacity="0"/></radialGradient></defs>',
             '<rect width="720" height="1280" fill="url(#w)"/>']
    for y in range(0, 1280, 64):
        off = 0 if (y // 64) % 2 == 0 else 40
        for x in range(-off, 720, 80):
            parts.append(f'<rect x="{x+2}" y="{y+2}" width="76" height="60" rx="6" fill="#5a4868" opacity=".35"/>')
    parts.append('<ellipse cx="360" cy="660" rx="300" ry="320" fill="url(#f)"/>')
    for _ in range(26):
        x, y, s = rnd.randint(20, 700), rnd.randint(100, 1200), rnd.uniform(0.4, 0.9)
        parts.append(diamond(x, y, s).replace('url(#gem)', ["#8cc8ff", "#d9a2ff", "#9be07a", "#ffe07a"][rnd.randint(0, 3)])
                     .replace("<g ", '<g opacity=".35" '))
    write(BGS, "baoshibg", 720, 1280, "".join(parts), "The gem workshop: stone walls, a forge's glow and gems.",
          ext=".jpg.svg")


if __name__ == "__main__":
    tavern_backdrop()
    draw_cards()
    pedestals()
    tavern_bits()
    tab_titles()
    bag_and_shop()
    controls()
    emblems()
    workshop_backdrop()
