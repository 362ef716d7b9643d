#!/usr/bin/env python3
"""Writes the pictures of the partner screens, content/allrole/partners/<name>.svg.

Buttons are glossy rounded plates with white lettering in the kit's one dark-brown
outline; icons are small drawings with light from above. The material pictures
of the growth screen reuse the goods drawings. Run it again after changing a
drawing; the files it writes are committed.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "allrole")
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "partners")
OUTLINE = "#3a2418"
LINE = f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
FONT = 'font-family="WenQuanYi Micro Hei" font-weight="bold" text-anchor="middle"'


def svg(name, w, h, what, body):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {what} -->\n{body}\n</svg>\n")


def letters(text, x, y, size, fill="#fff", outline=OUTLINE):
    width = size * 0.22
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" stroke="{outline}" stroke-width="{width:.1f}" '
            f'stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="{fill}">{text}</text>')


def plate(w, h, fill, r=None):
    r = r if r is not None else h * 0.32
    return (f'<rect x="3" y="5" width="{w - 6}" height="{h - 8}" rx="{r}" fill="#000" opacity=".25"/>'
            f'<rect x="3" y="2" width="{w - 6}" height="{h - 8}" rx="{r}" fill="{fill}" {LINE}/>'
            f'<path d="M{r + 4} 8h{w - 2 * r - 8}" stroke="#fff" stroke-opacity=".6" stroke-width="4" '
            'stroke-linecap="round"/>')


def button(name, w, h, fill, caption, what, size=None):
    size = size or int(h * 0.5)
    svg(name, w, h, what, plate(w, h, fill) + letters(caption, w / 2, h / 2 + size * 0.36 - 2, size))


def lettering(name, caption, size, what, fill="#fff"):
    w = int(size * len(caption) * 1.05 + size * 0.5)
    h = int(size * 1.35)
    svg(name, w, h, what, letters(caption, w / 2, size * 1.02, size, fill))


def round_button(name, caption, icon, what, ring="url(#gold)"):
    body = (f'<circle cx="50" cy="46" r="42" fill="{ring}" {LINE}/>'
            f'<circle cx="50" cy="46" r="34" fill="url(#woodDark)" {THIN}/>'
            f'<g transform="translate(50 44)">{icon}</g>' + letters(caption, 50, 112, 24))
    svg(name, 100, 120, what, body)


SWORD = (f'<path d="M-17 15l26-26 4-9-9 4-26 26z" fill="url(#steel)" {THIN}/>'
         f'<path d="M-22 10l12 12M-20 20l-6 6" fill="none" {LINE}/>')
GRID = "".join(f'<rect x="{-22 + 16 * (i % 3)}" y="{-22 + 16 * (i // 3)}" width="12" height="12" rx="3" '
               f'fill="{"url(#gold)" if i in (0, 1, 3) else "#b48a5a"}" {THIN}/>' for i in range(9))
SCROLL = (f'<path d="M-18-20h30q6 0 6 6v34h-30q-6 0-6-6z" fill="url(#paper)" {LINE}/>'
          '<path d="M-10-10h16M-10-2h16M-10 6h10" stroke="#a0774a" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="M8 6l14 14M22 6l-14 14" stroke="#d8452f" stroke-width="5" stroke-linecap="round"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    # Filter tabs of the roster: chosen and not.
    svg("btnup", 112, 58, "Filter tab, chosen.", plate(112, 58, "url(#btnGold)", 14))
    svg("btndown", 112, 58, "Filter tab, not chosen.", plate(112, 58, "url(#wood)", 14))
    round_button("buzhenup", "布阵", GRID, "Formation button with its caption.")
    round_button("jieguup", "解雇", SCROLL, "Dismissal button with its caption.", "url(#btnRed)")
    svg("zhanliicon", 36, 32, "Power icon: crossed swords.",
        '<g transform="translate(18 16) scale(.62)">' + SWORD + '<g transform="scale(-1 1)">' + SWORD + "</g></g>")
    svg("qianghuaicon", 36, 32, "Strengthening icon: an arrow up on a shield.",
        f'<path d="M18 2l13 5v9q0 10-13 14q-13-4-13-14v-9z" fill="url(#btnBlue)" {THIN}/>'
        f'<path d="M18 8l7 8h-4v7h-6v-7h-4z" fill="url(#gold)" {THIN}/>')
    svg("tupodark", 28, 28, "An unlit break-through slot.",
        f'<circle cx="14" cy="14" r="11" fill="#4a3323" {THIN}/><circle cx="14" cy="14" r="5" fill="#2a1c12"/>')
    svg("expdi", 336, 26, "The experience bar's track.",
        f'<rect x="2" y="2" width="332" height="22" rx="11" fill="#3b2a1e" {THIN}/>')
    # "Lv", "toubg", "expbar", "backimg" and "chuzhanbtn" are the guild's pictures, shared.
    lettering("lv", "lv", 30, "Lettering lv before the strengthening screen's level.", "#ffe680")
    svg("viewimg", 36, 36, "Magnifier on a portrait.",
        f'<circle cx="15" cy="15" r="10" fill="#bfe8ff" fill-opacity=".6" {LINE}/>'
        f'<path d="M23 23l9 9" stroke="url(#wood)" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M23 23l9 9" fill="none" {THIN}/>')
    for name, caption, what in (("chuzhanimg", "出战", "Caption 出战 of the deploy button."),
                                ("xiuxiimg", "休息", "Caption 休息 of the rest button."),
                                ("jieguimg", "解雇", "Caption 解雇 of the dismiss button.")):
        lettering(name, caption, 30, what)
    button("tupobtn", 180, 70, "url(#btnRed)", "突破", "Break-through button of the details.")
    button("zhanlibtn", 180, 70, "url(#btnGold)", "强化", "Strengthening button of the details.")
    button("getexp", 180, 70, "url(#btnGreen)", "经验", "Experience-item button of the details.")
    button("usebtn", 160, 62, "url(#btnGreen)", "使用", "Use button of the experience items.")
    button("saveBtn1", 190, 72, "url(#btnGreen)", "保存", "Save button of the formation.")
    button("backBtn1", 190, 72, "url(#btnBlue)", "返回", "Back button of the formation.")
    button("surebtn", 130, 62, "url(#btnGold)", "确定", "Confirm button of the chooser.", 28)
    button("zhuanshengbtn", 240, 84, "url(#btnGold)", "转生", "Inheritance button.")
    # The six action pictures of the growth screen share one size.
    for name, fill, caption, what in (
            ("lvup", "url(#btnGold)", "强化", "Strengthen."),
            ("zuanshilvup", "url(#btnBlue)", "钻石强化", "Strengthen paying diamonds."),
            ("lvupdark", "url(#btnOff)", "强化", "Strengthen, not affordable."),
            ("tupo", "url(#btnRed)", "突破", "Break through."),
            ("zuanshitupo", "url(#btnBlue)", "钻石突破", "Break through paying diamonds."),
            ("tupodark1", "url(#btnOff)", "突破", "Break through, not affordable.")):
        button(name, 240, 84, fill, caption, "Action button: " + what, 36)
    button("choosezhanli", 140, 62, "url(#btnGold)", "强化", "Mode toggle showing strengthening.", 28)
    button("choosetupo", 140, 62, "url(#btnRed)", "突破", "Mode toggle showing break-through.", 28)
    svg("choosedPartner", 96, 96, "The chosen mark behind a cell.",
        '<rect x="3" y="3" width="90" height="90" rx="16" fill="#fff3b0" stroke="#f7c948" stroke-width="6"/>'
        '<rect x="10" y="10" width="76" height="76" rx="12" fill="url(#glow)"/>')
    svg("add", 96, 96, "An open formation slot.",
        f'<rect x="6" y="6" width="84" height="84" rx="16" fill="#6b4a2e" fill-opacity=".5" {THIN} '
        'stroke-dasharray="8 6"/>'
        f'<path d="M48 26v44M26 48h44" stroke="url(#btnGreen)" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M48 26v44M26 48h44" fill="none" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>')
    svg("closeimage", 40, 40, "The cross on the card's close button.",
        f'<path d="M10 10l20 20M30 10l-20 20" stroke="{OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
        '<path d="M10 10l20 20M30 10l-20 20" stroke="#fff" stroke-width="6" stroke-linecap="round"/>')
    svg("helpbtn", 72, 72, "Help button.",
        f'<circle cx="36" cy="36" r="31" fill="url(#btnBlue)" {LINE}/>'
        '<path d="M18 22q8-10 18-10" stroke="#fff" stroke-opacity=".6" stroke-width="4" stroke-linecap="round"/>'
        + letters("?", 36, 50, 40))
    svg("jiantou1", 60, 60, "The arrow from giver to heir.",
        f'<path d="M18 4h24v26h14l-26 26-26-26h14z" fill="url(#btnGold)" {LINE}/>')
    svg("jiantou2", 40, 26, "A small arrow from now to after.",
        f'<path d="M2 8h22v-6l14 11-14 11v-6h-22z" fill="url(#btnGreen)" {THIN}/>')
    lettering("cost", "消耗", 34, "Lettering 消耗 before the cost.", "#ffe680")
    # Materials of the growth screen, drawn like their goods.
    goods = os.path.join(ROOT, "goods")
    for name, gid in (("mucaineed", 1618), ("gunjie", 1602), ("xunzhang", 1617), ("gam1", 1608), ("gam2", 1609),
                      ("gam3", 1610), ("gam4", 1611), ("gam5", 1612)):
        with open(os.path.join(goods, f"{gid}.svg"), encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"<!--.*?-->", f"<!-- Growth material {name}, drawn as goods {gid}. -->", text, count=1,
                      flags=re.S)
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
