#!/usr/bin/env python3
"""Writes the pictures of the player services, content/allrole/services/*.svg.

Chat bubble and buttons, tab titles, check boxes, sign-in stamps and day badges,
mail and event buttons, event tabs and banners, the tier titles of the event
table, the recharge tiles and the VIP bar. One dark-brown outline, light from
above, glossy buttons, parchment and gold, like the rest of the kit. Run it again
after changing a drawing; the files it writes are committed.
"""
import os
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
OUT = os.path.join(CONTENT, "allrole", "services")
INK = "#3a2418"
FONT = 'font-family="WenQuanYi Micro Hei" font-weight="bold"'
LINE = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


# A large picture that only one screen draws is a picture of its own (".png.svg")
# instead of a frame of the shared atlas, which every screen holds.
def svg(name, w, h, comment, body, suffix=".svg"):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + suffix), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"<!-- {comment} -->\n{body}\n</svg>\n")


def lettering(x, y, text, size, fill="#fff3b0", outline=INK, anchor="middle", width=None):
    sw = max(3, size * 0.2)
    fit = f' textLength="{width}" lengthAdjust="spacingAndGlyphs"' if width else ""
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}"{fit} stroke="{outline}" '
            f'stroke-width="{sw:.1f}" stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}"{fit} fill="{fill}">{text}</text>')


def pill(w, h, gradient, text, size=None, text_fill="#fffbe8"):
    r = h * 0.36
    size = size or int(h * 0.5)
    return (f'<rect x="1.5" y="6.5" width="{w - 3}" height="{h - 8}" rx="{r}" fill="{INK}"/>'
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 8}" rx="{r}" fill="url(#{gradient})" {LINE}/>'
            f'<rect x="10" y="6" width="{w - 20}" height="{(h - 8) * 0.36:.1f}" rx="{(h - 8) * 0.18:.1f}" '
            f'fill="#fff" opacity=".32"/>' + lettering(w / 2, (h - 8) / 2 + size * 0.36 + 1.5, text, size, text_fill))


def round_button(size, gradient, icon, caption):
    c = size / 2
    return (f'<circle cx="{c}" cy="{c - 6 + 3}" r="{c - 10}" fill="{INK}"/>'
            f'<circle cx="{c}" cy="{c - 6}" r="{c - 10}" fill="url(#gold)" {LINE}/>'
            f'<circle cx="{c}" cy="{c - 6}" r="{c - 17}" fill="url(#{gradient})" stroke="{INK}" stroke-width="2"/>'
            + icon + f'<ellipse cx="{c}" cy="{c - 26}" rx="{c - 26}" ry="8" fill="#fff" opacity=".3"/>'
            + lettering(c, size - 4, caption, 20))


def chat_icon(c):
    return (f'<path d="M{c - 20} {c - 22}h40q8 0 8 8v18q0 8-8 8h-20l-12 10v-10h-8q-8 0-8-8v-18q0-8 8-8z" '
            f'fill="#fffbe8" {LINE}/><circle cx="{c - 11}" cy="{c - 5}" r="3.5" fill="{INK}"/>'
            f'<circle cx="{c}" cy="{c - 5}" r="3.5" fill="{INK}"/><circle cx="{c + 11}" cy="{c - 5}" r="3.5" fill="{INK}"/>')


def back_icon(c):
    return (f'<path d="M{c + 16} {c - 18}h-16v-10l-20 18 20 18v-10h16z" fill="#fffbe8" {LINE}/>')


def tab_title(name, text):
    svg(name, 96, 40, f"Tab title: {text}.", lettering(48, 30, text, 28))


def diamond(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-16-8l8-10h16l8 10-16 22z" fill="#8fe3ff" {LINE}/>'
            '<path d="M-16-8h32M-8-18l8 10 8-10M0-8v22" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="1.5"/>'
            '</g>')


def diamond_pile(n):
    spots = [(50, 52, 1.2), (30, 62, 1), (70, 62, 1), (40, 40, .9), (62, 40, .9), (20, 48, .8), (80, 48, .8),
             (50, 26, .9), (32, 26, .7), (68, 26, .7)]
    body = '<ellipse cx="50" cy="76" rx="40" ry="9" fill="#3a2418" opacity=".25"/>'
    for x, y, s in spots[:n][::-1]:
        body += diamond(x, y, s)
    return body


def chest(colour, lid, gem):
    """A treasure chest lit from above: a domed lid, gold bands and rim, a lock plate and a ground shadow."""
    body = (f'<defs><linearGradient id="chestBody" x2="0" y2="1"><stop stop-color="{lid}"/>'
            f'<stop offset="1" stop-color="{colour}"/></linearGradient></defs>'
            '<ellipse cx="50" cy="84" rx="40" ry="5" fill="#3a2418" opacity=".25"/>'
            f'<path d="M14 46h72v30q0 6-6 6h-60q-6 0-6-6z" fill="url(#chestBody)" {LINE}/>'
            f'<path d="M14 44q0-26 36-26t36 26z" fill="{lid}" {LINE}/>'
            '<path d="M20 40q2-16 30-18" fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="3.5" '
            'stroke-linecap="round"/>'
            f'<path d="M23 22.5v59.5h9v-62.5zM68 19.5v62.5h9v-59.5z" fill="url(#gold)" {LINE}/>'
            f'<rect x="11" y="40" width="78" height="9" rx="3" fill="url(#gold)" {LINE}/>'
            '<path d="M16 43h68" stroke="#fff" stroke-opacity=".6" stroke-width="1.5" stroke-linecap="round"/>'
            f'<path d="M41 40h18v16q0 5-9 8q-9-3-9-8z" fill="url(#gold)" {LINE}/>'
            f'<circle cx="50" cy="49" r="3.2" fill="{INK}"/><path d="M50 50v6" stroke="{INK}" stroke-width="2.5" '
            'stroke-linecap="round"/>'
            f'<circle cx="50" cy="30" r="3" fill="{gem}" stroke="{INK}" stroke-width="1.5"/>')
    return body


def sword(cx, cy, angle):
    """A sword standing on its hilt, turned by angle about (cx, cy): a steel blade with a bright edge,
    a gold guard and pommel and a leather grip."""
    return (f'<g transform="translate({cx} {cy}) rotate({angle})">'
            f'<path d="M-5.5 12v-38l5.5-9 5.5 9v38z" fill="#dfe8f2" {LINE}/>'
            '<path d="M-1.5 10v-35" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>'
            '<path d="M2.5 10v-33" stroke="#9fb0c4" stroke-width="2" stroke-linecap="round"/>'
            f'<rect x="-15" y="11" width="30" height="8" rx="4" fill="url(#gold)" {LINE}/>'
            f'<rect x="-4" y="19" width="8" height="12" rx="2" fill="#7a4a22" {LINE}/>'
            f'<circle cx="0" cy="34.5" r="5" fill="url(#gold)" {LINE}/></g>')


def event_titles():
    tree = ET.parse(os.path.join(CONTENT, "xml", "activity.xml"))
    units = {3: ("累计充值", "元"), 4: ("累计登录", "天"), 5: ("通关", "章"), 6: ("战力达到", ""),
             7: ("紫色伙伴", "名"), 8: ("伙伴等级", "级"), 9: ("VIP等级", "")}
    thresholds = {3: [10, 50, 80, 160, 250, 400, 600, 1000, 1800, 3000, 6000, 10000], 4: [1, 2, 3, 4, 5, 6, 7],
                  5: [8, 15, 20, 30, 36, 40, 50], 6: [7000, 15000, 20000, 32000, 45000, 62000, 78000, 100000],
                  7: [5, 12, 20, 28, 5, 12, 20], 8: [10, 20, 40, 60, 100, 150, 200], 9: [1, 2, 3, 4, 5]}
    for act in tree.getroot().findall("act"):
        eid = int(act.findtext("id"))
        if eid not in units:
            continue
        head, unit = units[eid]
        for i, t in enumerate(thresholds[eid]):
            if eid == 7 and i >= 4:
                head = "金色伙伴"
            text = f"{head}{t}{unit}"
            svg(f"act{eid}_{i}", 300, 40, f"Event {eid}, tier {i + 1}: {text}.",
                lettering(4, 30, text, 26, "#fff3b0", INK, "start"))


TAB_ICONS = {
    1: ("首充", "btnRed", chest("#c0392b", "#e05a3a", "#ffe66b")),
    2: ("翻倍", "btnGold", diamond(56, 60, 1.6)),
    3: ("累充", "btnBlue", diamond(44, 62, 1.2) + diamond(68, 62, 1.2)),
    4: ("登录", "btnGreen", '<rect x="30" y="36" width="52" height="48" rx="6" fill="#fffbe8" stroke="#3a2418" stroke-width="3"/>'
                           '<rect x="30" y="36" width="52" height="14" fill="#d9534f" stroke="#3a2418" stroke-width="3"/>'
                           '<path d="M42 66l8 8 16-16" fill="none" stroke="#2d722d" stroke-width="5" stroke-linecap="round"/>'),
    5: ("冲关", "btnGreen", '<path d="M40 84v-52" stroke="#3a2418" stroke-width="4"/><path d="M42 34h34l-8 12 8 12h-34z" '
                           'fill="#d9534f" stroke="#3a2418" stroke-width="3" stroke-linejoin="round"/>'),
    6: ("战力", "btnRed", sword(56, 58, 42) + sword(56, 58, -42)),
    7: ("伙伴", "btnBlue", '<circle cx="56" cy="54" r="18" fill="#ffd9b0" stroke="#3a2418" stroke-width="3"/>'
                          '<path d="M36 50q2-22 20-22t20 22q-8-10-20-10t-20 10z" fill="#7a4a22" stroke="#3a2418" stroke-width="3"/>'
                          '<circle cx="49" cy="56" r="3" fill="#3a2418"/><circle cx="63" cy="56" r="3" fill="#3a2418"/>'),
    8: ("成长", "btnGold", '<path d="M56 84v-30" stroke="#5a3a1e" stroke-width="5"/><path d="M56 58q-22-2-22-22q20 0 22 22z'
                          'M56 50q20-2 22-22q-22 0-22 22z" fill="#6cc04a" stroke="#3a2418" stroke-width="3"/>'),
    9: ("特权", "btnRed", '<path d="M34 76l-6-34 16 12 12-20 12 20 16-12-6 34z" fill="url(#gold)" stroke="#3a2418" '
                         'stroke-width="3" stroke-linejoin="round"/>'),
}


def main():
    # Chat.
    svg("qipao1", 96, 104, "Chat bubble button.", round_button(96, "btnBlue", chat_icon(48), "聊天"))
    svg("qipao3", 96, 104, "Back button of the chat window.", round_button(96, "btnRed", back_icon(48), "返回"))
    svg("sendbtn", 130, 64, "Send button of the chat window.", pill(130, 64, "btnGreen", "发送", 28))
    tab_title("gonggong", "公共")
    tab_title("simi", "私密")
    tab_title("gonghuititle", "公会")
    # Dialog title ribbon.
    svg("titleribbon", 420, 84, "Dialog title ribbon.",
        f'<path d="M20 22h380l-16 28 16 28h-380l16-28z" fill="#b8352a" {LINE}/>'
        f'<path d="M44 12h332v60h-332z" fill="url(#btnRed)" {LINE}/>'
        '<path d="M54 20h312" stroke="#fff" stroke-opacity=".35" stroke-width="6" stroke-linecap="round"/>')
    # Settings.
    svg("kuang", 48, 48, "Check box.",
        f'<rect x="3" y="5" width="42" height="41" rx="8" fill="{INK}"/>'
        f'<rect x="3" y="3" width="42" height="40" rx="8" fill="url(#paper)" {LINE}/>')
    svg("gou", 52, 48, "Tick of a check box.",
        f'<path d="M8 26l12 12 26-30" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round" '
        'stroke-linejoin="round"/><path d="M8 26l12 12 26-30" fill="none" stroke="#4cc24a" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("chakangonggao", 220, 68, "Button: the announcements.", pill(220, 68, "btnBlue", "查看公告", 28))
    svg("duihuanbtn", 150, 68, "Button: exchange a gift code.", pill(150, 68, "btnGold", "兑换", 30))
    # Sign-in.
    svg("qiandaoimage", 110, 110, "Sign-in stamp.",
        '<g transform="rotate(-14 55 55)"><circle cx="55" cy="55" r="44" fill="none" stroke="#c0261e" '
        'stroke-width="6" opacity=".9"/><circle cx="55" cy="55" r="36" fill="#c0261e" opacity=".18"/>'
        f'<text x="55" y="68" {FONT} font-size="36" text-anchor="middle" fill="#c0261e">已签</text></g>')
    svg("cover", 140, 140, "Gloss over a sign-in cell.",
        '<path d="M14 10h112q6 0 6 6v26q-60 16-124 0v-26q0-6 6-6z" fill="#fff" opacity=".22"/>')
    for n in range(1, 16):
        svg(f"VIP{n}", 70, 32, f"Day badge {n} of the sign-in.",
            f'<path d="M3 3h64l-6 13 6 13h-64z" fill="url(#btnRed)" {LINE}/>'
            + lettering(32, 23, f"第{n}天", 17))
    # Mail.
    svg("lingqubtn", 150, 64, "Button: claim a mail's goods.", pill(150, 64, "btnGreen", "领取", 30))
    # Events.
    # "title" is the guild screens' band; the events header has a name of its own.
    svg("huodongtitle", 280, 56, "Events screen header.",
        f'<path d="M14 8h252l-12 20 12 20h-252l12-20z" fill="url(#btnRed)" {LINE}/>'
        + lettering(140, 38, "精彩活动", 30))
    for n, (caption, grad, icon) in TAB_ICONS.items():
        svg(f"title{n}", 112, 150, f"Events tab {n}: {caption}.",
            f'<rect x="3" y="7" width="106" height="140" rx="16" fill="{INK}"/>'
            f'<rect x="3" y="3" width="106" height="140" rx="16" fill="url(#{grad})" {LINE}/>'
            '<rect x="12" y="10" width="88" height="30" rx="12" fill="#fff" opacity=".25"/>'
            f'<g transform="translate(0 4)">{icon}</g>' + lettering(56, 130, caption, 26))
    # The chosen tab's frame "biankuangxuanzhong" is the ladder screens' picture, stretched over a tab.
    # The back button's caption "backimg" is the guild screens' picture.
    svg("huodongbg", 72, 128, "Events screen backdrop: warm wood planks.",
        '<rect width="72" height="128" fill="url(#wood)"/><path d="M0 32h72M0 64h72M0 96h72" stroke="#5a3a1e" '
        'stroke-width="2" opacity=".5"/><path d="M24 0v32M50 32v32M14 64v32M44 96v32" stroke="#5a3a1e" '
        'stroke-width="2" opacity=".4"/>')
    banner = ('<rect width="720" height="880" rx="24" fill="url(#paper)"/>'
              f'<rect x="6" y="6" width="708" height="868" rx="20" fill="none" {LINE}/>'
              '<path d="M0 0h720v300h-720z" fill="#b8352a" opacity=".9"/>'
              '<path d="M0 300q360 60 720 0" fill="#b8352a" opacity=".9"/>')
    svg("shouchongbg", 720, 880, "First-recharge banner: a chest and its gifts.",
        banner + lettering(360, 140, "首充豪礼", 96) + lettering(360, 230, "充值任意金额即可领取", 40, "#fffbe8")
        + '<g transform="translate(210 380) scale(3)">' + chest("#c0392b", "#e05a3a", "#ffe66b") + "</g>"
        + diamond(150, 520, 2.4) + diamond(580, 540, 2.4)
        + lettering(360, 700, "钻石×100  蓝色伙伴卡  金币×20万", 34, "#8a3a12", "#fffbe8"), ".png.svg")
    svg("fanbeibg", 720, 880, "Recharge doubling banner.",
        banner + lettering(360, 140, "充值翻倍", 96) + lettering(360, 230, "每档首次充值钻石双倍返还", 40, "#fffbe8")
        + '<g transform="translate(200 340) scale(3.2)">' + diamond_pile(10) + "</g>"
        + lettering(360, 700, "×2", 120, "#fff3b0"), ".png.svg")
    svg("gochongzhi", 220, 76, "Button: go to recharge.", pill(220, 76, "btnGold", "去充值", 34))
    svg("lingqu", 150, 64, "Button: claim.", pill(150, 64, "btnGreen", "领取", 30))
    svg("lingqudark", 150, 64, "Button: claim, not yet open.", pill(150, 64, "btnOff", "领取", 30, "#e8e0d0"))
    svg("yilingyu", 150, 64, "Button face: claimed (events).", pill(150, 64, "btnOff", "已领取", 28, "#e8e0d0"))
    svg("yilingqu", 150, 64, "Button face: claimed (VIP gifts).", pill(150, 64, "btnOff", "已领取", 28, "#f4eedc"))
    svg("label", 330, 48, "Tag behind a tier's title.",
        f'<path d="M3 4h300l24 20-24 20h-300z" fill="url(#btnRed)" {LINE}/>'
        '<path d="M10 10h290" stroke="#fff" stroke-opacity=".3" stroke-width="5" stroke-linecap="round"/>')
    event_titles()
    # Recharge.
    svg("chakan", 140, 64, "Toggle: the VIP privileges.", pill(140, 64, "btnBlue", "VIP特权", 24))
    svg("chongzhi", 140, 64, "Button: recharge.", pill(140, 64, "btnGold", "充值", 30))
    svg("vips", 70, 40, "VIP label.", lettering(35, 32, "VIP", 32, "#ffe066"))
    svg("vipexpbar", 220, 36, "VIP experience bar filling.",
        '<rect x="2" y="3" width="216" height="30" rx="15" fill="url(#btnGold)"/>'
        '<rect x="10" y="6" width="200" height="9" rx="4.5" fill="#fff" opacity=".45"/>')
    svg("xiegang", 20, 40, "Slash between two numbers.",
        f'<path d="M16 6l-12 30" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        '<path d="M16 6l-12 30" stroke="#fff3c4" stroke-width="4" stroke-linecap="round"/>')
    svg("fengebar", 96, 8, "Divider.",
        '<rect x="0" y="2" width="96" height="4" rx="2" fill="#b38a4a"/><rect x="0" y="2" width="96" height="1.5" '
        'fill="#fff" opacity=".4"/>')
    svg("chongzhibg", 240, 120, "Recharge tile.",
        f'<rect x="2" y="5" width="236" height="113" rx="14" fill="{INK}"/>'
        f'<rect x="2" y="2" width="236" height="113" rx="14" fill="url(#paper)" {LINE}/>'
        '<rect x="10" y="8" width="220" height="26" rx="10" fill="#fff" opacity=".35"/>')
    svg("buyred", 100, 40, "Red price badge.",
        f'<rect x="2" y="4" width="96" height="34" rx="12" fill="{INK}"/>'
        f'<rect x="2" y="2" width="96" height="34" rx="12" fill="url(#btnRed)" {LINE}/>')
    piles = {6: 2, 30: 3, 60: 4, 98: 5, 198: 6, 328: 8, 648: 10}
    for yuan, n in piles.items():
        svg(f"{yuan}z", 100, 84, f"Diamonds bought for {yuan} yuan.", diamond_pile(n))
        svg(f"{yuan}n", 124, 36, f"Title of the {yuan}-yuan tile.", lettering(62, 28, f"{yuan * 10}钻石", 24))
        svg(f"{yuan}y", 80, 28, f"Price of the {yuan}-yuan tile.", lettering(40, 23, f"¥{yuan}", 22))
    svg("red", 200, 56, "VIP page title ribbon.",
        f'<path d="M10 6h180l-10 22 10 22h-180l10-22z" fill="url(#btnRed)" {LINE}/>')


if __name__ == "__main__":
    main()
