#!/usr/bin/env python3
"""Writes the goods pictures, content/allrole/goods/<goodsid>.svg, 80 x 80 each.

Every row of the goods table has a picture named by its id. The pictures share a
few drawings (bag, flask, book, chest, gem, card, gift box) in the palette of the
kit: one dark-brown outline, light from above. Run it again after changing a
drawing; the files it writes are committed.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "allrole", "goods")
OUTLINE = "#3a2418"
LINE = f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def shine(d, width=3, opacity=1):
    return f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity="{opacity}" stroke-width="{width}" stroke-linecap="round"/>'


def coin(x=0, y=0, s=1):
    return (f'<g transform="translate({x} {y}) scale({s})"><circle r="20" fill="url(#gold)" {LINE}/>'
            '<circle r="13" fill="none" stroke="#c67a14" stroke-width="2"/>'
            '<rect x="-5" y="-5" width="10" height="10" fill="#a35f10"/>' + shine("M-14-7q3-7 10-8") + "</g>")


def sparkle(x, y, s=1, colour="url(#gold)"):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0-7l2 5 5 2-5 2-2 5-2-5-5-2 5-2z" '
            f'fill="{colour}" stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>')


def bag(ribbon, coins):
    out = [f'<path d="M-12-16l-7-13q19 6 38 0l-7 13q21 14 18 34q-2 11-30 11t-30-11q-3-20 18-34z" '
           f'fill="#d99a52" {LINE}/>',
           f'<path d="M-14-15h28" stroke="{ribbon}" stroke-width="7" stroke-linecap="round"/>',
           shine("M-17 0q2-7 8-10", 3, .5), coin(0, 10, .55)]
    for i, (x, y) in enumerate(coins):
        out.append(coin(x, y, .42))
    return "".join(out)


def flask(colour, big=False, stars=0):
    s = 1.15 if big else 1
    body = (f'<g transform="scale({s})"><path d="M-7-18v10q-16 7-16 19q0 16 23 16t23-16q0-12-16-19v-10z" '
            f'fill="#e8f7ff" {LINE}/>'
            f'<path d="M-20 9q10-6 20 0t20 0q1 15-20 15t-20-15z" fill="{colour}"/>'
            f'<path d="M-20 9q10-6 20 0t20 0" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="2"/>'
            f'<rect x="-10" y="-27" width="20" height="10" rx="3" fill="url(#wood)" {THIN}/>'
            + shine("M-14 4q2-6 6-9", 3, .8) + "</g>")
    return body + "".join(sparkle(18 - 12 * i, -22 + 4 * i, .9) for i in range(stars))


def crystal(colour_top, colour_bottom, gid):
    return (f'<defs><linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{colour_top}"/>'
            f'<stop offset="1" stop-color="{colour_bottom}"/></linearGradient></defs>'
            f'<path d="M0-28l16 14-4 30-12 10-12-10-4-30z" fill="url(#{gid})" {LINE}/>'
            '<path d="M0-28v54M-16-14l16 8 16-8M-12 16l12-22 12 22" fill="none" stroke="#fff" '
            'stroke-opacity=".45" stroke-width="1.5"/>' + shine("M-9-12l5-6") + sparkle(18, -20))


def book(cover, corner, stars):
    return (f'<path d="M-22-24h36q8 0 8 8v40h-44z" fill="{cover}" {LINE}/>'
            f'<path d="M-22 18h44v8h-40q-4 0-4-4z" fill="url(#paper)" {LINE}/>'
            f'<path d="M-14-24v42" stroke="#000" stroke-opacity=".2" stroke-width="3"/>'
            f'<rect x="-6" y="-14" width="20" height="14" rx="2" fill="url(#paper)" {THIN}/>'
            f'<path d="M-2-9h12M-2-4h9" stroke="#a9793f" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M14-24h8v8z" fill="{corner}" {THIN}/>'
            + shine("M-18-18v20", 2.5, .45) + "".join(sparkle(-20 + 14 * i, -28, .9) for i in range(stars)))


def scroll():
    return (f'<rect x="-20" y="-20" width="40" height="40" fill="url(#paper)" {LINE}/>'
            f'<g fill="url(#wood)" {THIN}><rect x="-27" y="-27" width="54" height="10" rx="5"/>'
            '<rect x="-27" y="17" width="54" height="10" rx="5"/></g>'
            '<path d="M-11-8h22M-11 0h22M-11 8h14" stroke="#a9793f" stroke-width="3" stroke-linecap="round"/>'
            '<circle cx="12" cy="10" r="6" fill="#cf3b2e" stroke="#3a2418" stroke-width="1.5"/>')


def chest(body, band, gem=None, clover=False):
    out = [f'<path d="M-28 0q0-24 28-24t28 24v24h-56z" fill="{body}" {LINE}/>',
           f'<path d="M-28-2h56v8h-56zM-20-20h7v44h-7zM13-20h7v44h-7z" fill="{band}" {THIN}/>',
           shine("M-22-6q3-12 14-14", 3, .45)]
    if gem:
        out.append(f'<path d="M0-4l7 8-7 8-7-8z" fill="{gem}" {THIN}/>')
    else:
        out.append(f'<circle cy="4" r="6" fill="{band}" {THIN}/><rect x="-1.5" y="3" width="3" height="5" fill="{OUTLINE}"/>')
    if clover:
        out.append('<g transform="translate(0 -14)" fill="#5fc24a" stroke="#3a2418" stroke-width="1.5">'
                   '<circle cx="-4" cy="-3" r="4"/><circle cx="4" cy="-3" r="4"/><circle cx="-4" cy="4" r="4"/>'
                   '<circle cx="4" cy="4" r="4"/></g>')
    return "".join(out)


def gem(top, bottom, gid, grade):
    size = .75 + .07 * grade
    return (f'<defs><linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<g transform="scale({size:.2f})"><path d="M-14-20h28l14 14-28 30-28-30z" fill="url(#{gid})" {LINE}/>'
            '<path d="M-28-6h56M-10-6l10 28 10-28-10-14z" fill="#fff" fill-opacity=".3" stroke="#fff" '
            'stroke-opacity=".7" stroke-width="1.5"/>' + shine("M-16-12l6-4") + "</g>"
            + "".join(sparkle(-6 * (grade - 1) + 12 * i, 30, 1.1) for i in range(grade)))


def ring():
    return (f'<ellipse cy="4" rx="24" ry="20" fill="none" stroke="{OUTLINE}" stroke-width="13"/>'
            '<ellipse cy="4" rx="24" ry="20" fill="none" stroke="#9a5ad6" stroke-width="8"/>'
            '<path d="M-20-6q8-12 20-12" fill="none" stroke="#e8c8ff" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M0-26l9 8-9 9-9-9z" fill="url(#gem)" {THIN}/>' + sparkle(20, -18) + sparkle(-22, 20, .7))


def shovel():
    return (f'<path d="M-2 4l22-24 5 5-22 24z" fill="url(#wood)" {THIN}/>'
            f'<path d="M14-30l16 16-5 5-16-16z" fill="url(#wood)" {THIN}/>'
            f'<path d="M-8 2l6 6q4 16-16 22q-14 2-12-10q4-20 22-18z" fill="url(#steel)" {LINE}/>'
            + shine("M-20 20q2-8 8-12", 2.5, .8))


def card(tier):
    return (f'<rect x="-20" y="-28" width="44" height="56" rx="6" fill="url(#woodDark)" {LINE} '
            'transform="rotate(8)"/>'
            f'<rect x="-24" y="-28" width="44" height="56" rx="6" fill="url(#tier{tier})" {LINE}/>'
            f'<rect x="-18" y="-22" width="32" height="44" rx="4" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="2"/>'
            f'<circle cx="-2" cy="-6" r="9" fill="#f6d2b0" {THIN}/>'
            f'<path d="M-16 16q0-12 14-12t14 12z" fill="#fff" fill-opacity=".85" {THIN}/>'
            f'<path d="M-11-10q4-9 18-4" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>'
            + shine("M-20-22v12", 2.5, .5) + sparkle(20, -24))


def gift(box, ribbon, crown=False):
    out = [f'<rect x="-24" y="-6" width="48" height="32" rx="3" fill="{box}" {LINE}/>',
           f'<rect x="-28" y="-16" width="56" height="12" rx="3" fill="{box}" {LINE}/>',
           f'<path d="M-5-16h10v42h-10z" fill="{ribbon}" {THIN}/>',
           f'<path d="M0-16q-18-16-20-4t20 4q18 8 20-4t-20 4z" fill="{ribbon}" {THIN}/>',
           shine("M-20-12h14", 2.5, .6)]
    if crown:
        out.append(f'<path d="M-12-30l5 8 7-10 7 10 5-8v10h-24z" fill="url(#gold)" {THIN}/>')
    return "".join(out)


def vip_box(level):
    colours = ["#9a6335", "#8fa3b5", "#f7c948", "#6cc8ff"]
    gems = ["#7fd35a", "#55c8f0", "#b57be8", "#ff7a5c"]
    body = colours[min((level - 1) // 3, 3)]
    stars = min(level, 6)
    return chest(body, "url(#gold)", gem=gems[(level - 1) % 4]) + "".join(
        sparkle(-5 * (stars - 1) + 10 * i, -30, .9) for i in range(stars))


def stack():
    return coin(-10, 12, .8) + coin(12, 8, .8) + coin(0, -8, .9)


def logs(n):
    out = []
    for i in range(n):
        y = 14 - 13 * i
        x = -2 + (i % 2) * 3
        out.append(f'<rect x="{x - 24}" y="{y - 7}" width="46" height="15" rx="7" fill="#{"b0703a" if i % 2 else "9a6335"}" {LINE}/>'
                   f'<ellipse cx="{x + 22}" cy="{y}" rx="5" ry="7.5" fill="#f0c88a" {LINE}/>'
                   f'<circle cx="{x + 22}" cy="{y}" r="2" fill="none" stroke="#b0703a" stroke-width="1.5"/>')
    return "".join(out) + f'<path d="M-20 -2v24" stroke="#cf3b2e" stroke-width="5" stroke-linecap="round"/>'


def medal():
    return (f'<path d="M-14-30l-7 24h14l7-14 7 14h14l-7-24z" fill="#d8453a" {LINE}/>'
            f'<circle cy="6" r="18" fill="url(#gold)" {LINE}/>'
            '<path d="M0-5l3.5 7 7.5 1-5.5 5.2 1.4 7.5-6.9-3.7-6.9 3.7 1.4-7.5-5.5-5.2 7.5-1z" fill="#c67a14"/>'
            + shine("M-11 0q2-6 8-7", 2.5))


def diamond():
    return (f'<path d="M-14-20h28l14 14-28 30-28-30z" fill="url(#gem)" {LINE}/>'
            '<path d="M-28-6h56M-10-6l10 28 10-28-10-14z" fill="#fff" fill-opacity=".35" stroke="#fff" '
            'stroke-opacity=".7" stroke-width="1.5"/>' + sparkle(22, -20))


PICTURES = {
    1101: ("small bag of gold", bag("#cf3b2e", [])),
    1102: ("big bag of gold", bag("#2f7fd6", [(-24, 20), (24, 20)])),
    1115: ("gold of the trial tower", bag("#7c3cc0", [(22, 18)])),
    1117: ("gold coins", stack()),
    1119: ("guild vault casket", chest("#7a4a2a", "url(#gold)") + coin(-18, 22, .4) + coin(20, 22, .4)),
    1210: ("small experience potion", flask("#7fd35a")),
    1211: ("experience potion", flask("#55c8f0")),
    1212: ("great experience potion", flask("#b57be8", True)),
    1213: ("grand experience potion", flask("#f7a23a", True, 2)),
    1214: ("experience crystal", crystal("#d6fff0", "#2fb88a", "xp1214")),
    1215: ("scroll of wisdom", scroll()),
    1216: ("sage's book", book("#2f6fcf", "url(#gold)", 1)),
    1217: ("legendary book", book("#7c3cc0", "url(#gold)", 3)),
    1301: ("wooden chest", chest("#9a6335", "#6b4a2a")),
    1302: ("iron chest", chest("#7f8c99", "url(#steel)")),
    1318: ("golden chest", chest("#c8553a", "url(#gold)", gem="#55c8f0")),
    1602: ("soul ring", ring()),
    1605: ("diamonds", diamond()),
    1606: ("gold", coin(0, 0, 1.35)),
    1608: ("gem, grade 1", gem("#c8ffb0", "#3f9443", "g1608", 1)),
    1609: ("gem, grade 2", gem("#bfe9ff", "#2f6fcf", "g1609", 2)),
    1610: ("gem, grade 3", gem("#efd0ff", "#7c3cc0", "g1610", 3)),
    1611: ("gem, grade 4", gem("#ffc8b8", "#cf3b2e", "g1611", 4)),
    1612: ("gem, grade 5", gem("#fff6b0", "#df941b", "g1612", 5)),
    1615: ("lucky chest", chest("#cf3b2e", "url(#gold)", clover=True)),
    1617: ("medal", medal()),
    1618: ("wood", logs(3)),
    1628: ("treasure shovel", shovel()),
    1629: ("green partner card", card(1)),
    1630: ("blue partner card", card(2)),
    1631: ("purple partner card", card(3)),
    1632: ("silver gift pack", gift("url(#steel)", "#2f7fd6")),
    1633: ("gold gift pack", gift("url(#gold)", "#cf3b2e")),
    1634: ("platinum gift pack", gift("#e8f4ff", "#7c3cc0", True)),
    1635: ("supreme gift pack", gift("#7c3cc0", "url(#gold)", True)),
}
for level in range(1, 13):
    PICTURES[1700 + level] = (f"VIP daily box, level {level}" if level < 12 else "VIP daily box, levels 12 to 15",
                              vip_box(level))


def main():
    os.makedirs(OUT, exist_ok=True)
    for gid, (what, body) in sorted(PICTURES.items()):
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">\n'
                f"<!-- {what[0].upper() + what[1:]}. -->\n"
                f'<g transform="translate(40 41)">{body}</g>\n</svg>\n')
        with open(os.path.join(OUT, f"{gid}.svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
