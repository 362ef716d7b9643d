#!/usr/bin/env python3
"""Writes the guild's pictures: content/allrole/guild/*.svg and the backdrop
content/bgs/bg.jpg.svg.

The crest, the tab and popup pieces, the red packets, the event flags, the four
guild beasts in three stages each, and the title band, buttons and backdrop of
the beast and shop screens. Same hand as the kit: one dark-brown outline, light
from above, the palette's gradients. Run it again after changing a drawing; the
files it writes are committed.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(ROOT, "allrole", "guild")
INK = "#3a2418"
LINE = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{INK}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
FONT = 'font-family="WenQuanYi Micro Hei" font-weight="bold"'


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<!-- {comment} -->\n{body}\n</svg>\n")


def write(name, w, h, comment, body, folder=OUT, suffix=".svg"):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + suffix), "w", encoding="utf-8") as f:
        f.write(svg(w, h, comment, body))


def lettering(x, y, text, size, fill="#fff", outline=INK, anchor="middle"):
    stroke = size * 0.22
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" stroke="{outline}" '
            f'stroke-width="{stroke:.1f}" stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" fill="{fill}">{text}</text>')


def shine(d, width=3, opacity=0.7):
    return (f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity="{opacity}" stroke-width="{width}" '
            'stroke-linecap="round"/>')


def sparkle(x, y, s=1, colour="url(#gold)"):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0-7l2 5 5 2-5 2-2 5-2-5-5-2 5-2z" '
            f'fill="{colour}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')


def coin(x, y, r=20):
    s = r / 20
    return (f'<g transform="translate({x} {y}) scale({s})"><circle r="20" fill="url(#gold)" {LINE}/>'
            '<circle r="13" fill="none" stroke="#c67a14" stroke-width="2"/>'
            '<rect x="-5" y="-5" width="10" height="10" fill="#a35f10"/>' + shine("M-14-7q3-7 10-8") + "</g>")


def button(w, h, fill, text="", size=30, rx=16):
    body = (f'<rect x="2" y="7" width="{w - 4}" height="{h - 9}" rx="{rx}" fill="{INK}"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 9}" rx="{rx}" fill="{fill}" {LINE}/>'
            f'<rect x="{rx / 2 + 4}" y="6" width="{w - rx - 8}" height="{(h - 9) * 0.3:.1f}" rx="{(h - 9) * 0.15:.1f}" '
            'fill="#fff" opacity=".32"/>')
    if text:
        body += lettering(w / 2, h / 2 + size * 0.3, text, size)
    return body


def crest():
    return ('<path d="M48 6l36 12v26c0 24-16 38-36 46C28 82 12 68 12 44V18z" fill="url(#btnBlue)" ' + LINE + "/>"
            '<path d="M48 14l28 9v21c0 19-12 30-28 37-16-7-28-18-28-37V23z" fill="none" stroke="#fff" '
            'stroke-opacity=".5" stroke-width="2"/>'
            '<path d="M48 26l6 13 14 1-11 9 4 14-13-8-13 8 4-14-11-9 14-1z" fill="url(#gold)" ' + THIN + "/>"
            '<path d="M6 70h84l-6 10 6 10H6l6-10z" fill="url(#btnRed)" ' + LINE + "/>"
            + lettering(48, 86, "公会", 13))


def ribbon(w, h, fill, text="", size=24):
    body = (f'<path d="M4 4h{w - 8}l-10 {h / 2 - 4} 10 {h / 2 - 4}H4l10-{h / 2 - 4}z" fill="{fill}" {LINE}/>'
            + shine(f"M18 10h{w - 36}", 3, 0.35))
    if text:
        body += lettering(w / 2, h / 2 + size * 0.35, text, size)
    return body


def quill(s=1):
    return (f'<g transform="scale({s})"><circle cx="18" cy="18" r="16" fill="url(#btnGold)" {LINE}/>'
            '<path d="M11 26q2-12 15-17-3 11-12 14z" fill="#fff" ' + THIN + '/><path d="M10 28l5-6" ' + THIN + "/></g>")


def envelope(w, h, seal_r):
    return (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="10" fill="url(#btnRed)" {LINE}/>'
            f'<path d="M3 {h * 0.32:.0f}q{(w - 6) / 2} {h * 0.26:.0f} {w - 6} 0" fill="#b3261e" {LINE}/>'
            + coin(w / 2, h * 0.5, seal_r) + shine(f"M12 12h{w * 0.4:.0f}", 3, 0.4))


# ---- the beasts ------------------------------------------------------------------------


def aura(colour):
    return (f'<circle cx="110" cy="120" r="100" fill="url(#glow)" opacity=".9"/>'
            f'<circle cx="110" cy="120" r="86" fill="none" stroke="{colour}" stroke-width="4" stroke-dasharray="6 10" '
            'opacity=".6"/>')


def crown(x, y, s=1):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-22 8l-4-22 14 10 12-18 12 18 14-10-4 22z" '
            f'fill="url(#gold)" {LINE}/><circle cy="-2" r="4" fill="url(#gem)" {THIN}/></g>')


def eyes(x1, x2, y, r=5):
    return (f'<g fill="{INK}"><circle cx="{x1}" cy="{y}" r="{r}"/><circle cx="{x2}" cy="{y}" r="{r}"/></g>'
            f'<g fill="#fff"><circle cx="{x1 + 1.5}" cy="{y - 1.5}" r="1.6"/><circle cx="{x2 + 1.5}" cy="{y - 1.5}" '
            'r="1.6"/></g>')


def lion(tier):
    mane = ["#f2a52b", "#e0701f", "#c8451b"][tier - 1]
    body = ""
    if tier >= 2:
        body += (f'<path d="M110 40q44 0 52 44 10 40-20 60H78Q48 124 58 84q8-44 52-44z" fill="{mane}" {LINE}/>'
                 '<path d="M70 70q-14 16-8 36M150 70q14 16 8 36" fill="none" stroke="#fff" stroke-opacity=".35" '
                 'stroke-width="3"/>')
    body += (f'<path d="M66 196q-6-46 20-64h48q26 18 20 64z" fill="url(#btnGold)" {LINE}/>'
             f'<ellipse cx="110" cy="104" rx="42" ry="38" fill="url(#btnGold)" {LINE}/>'
             f'<path d="M76 76l-8-22 22 12M144 76l8-22-22 12" fill="url(#btnGold)" {LINE}/>'
             + eyes(96, 124, 100) +
             f'<path d="M102 116q8 6 16 0" fill="none" {THIN}/><ellipse cx="110" cy="112" rx="6" ry="4" fill="{INK}"/>'
             f'<path d="M84 196v-22M136 196v-22" {THIN}/>')
    if tier >= 2:
        body += (f'<path d="M82 150h56l-6 16H88z" fill="url(#steel)" {LINE}/>'
                 f'<circle cx="110" cy="158" r="6" fill="url(#gem)" {THIN}/>')
    if tier == 3:
        body = aura("#ff7a2e") + body + crown(110, 62) + sparkle(40, 60, 1.4) + sparkle(180, 80, 1.2)
    return body


def turtle(tier):
    """A front-facing turtle: a domed shell behind a big round head, stubby legs and a cream belly plate."""
    shell = ["url(#tier2)", "url(#steel)", "url(#tier4)"][tier - 1]
    body = ('<defs><linearGradient id="turtleSkin" x2="0" y2="1"><stop stop-color="#a8e27c"/>'
            '<stop offset="1" stop-color="#4f9a36"/></linearGradient></defs>'
            '<ellipse cx="110" cy="204" rx="78" ry="8" fill="#3a2418" opacity=".22"/>'
            f'<path d="M28 178q-4-96 82-100 86 4 82 100z" fill="{shell}" {LINE}/>'
            f'<path d="M110 84v30M66 104l22 18M154 104l-22 18M44 150l26-6M176 150l-26-6" fill="none" {THIN}/>'
            + shine("M46 130q12-36 50-44", 4, 0.45) +
            f'<path d="M30 170q80 22 160 0v10q-80 22-160 0z" fill="#f0d28a" {LINE}/>'
            f'<ellipse cx="66" cy="192" rx="20" ry="13" fill="url(#turtleSkin)" {LINE}/>'
            f'<ellipse cx="154" cy="192" rx="20" ry="13" fill="url(#turtleSkin)" {LINE}/>'
            f'<path d="M58 196h4M68 198h4M148 198h4M158 196h4" {THIN}/>'
            f'<ellipse cx="110" cy="176" rx="36" ry="22" fill="#f6e2a6" {LINE}/>'
            f'<path d="M90 170h40M88 182h44" fill="none" stroke="#c9a25a" stroke-width="2"/>'
            f'<ellipse cx="110" cy="130" rx="38" ry="34" fill="url(#turtleSkin)" {LINE}/>'
            + shine("M86 112q8-14 24-16", 4, 0.55) + eyes(96, 124, 128, 5.5) +
            '<ellipse cx="86" cy="142" rx="6" ry="4" fill="#ff8f8f" opacity=".6"/>'
            '<ellipse cx="134" cy="142" rx="6" ry="4" fill="#ff8f8f" opacity=".6"/>'
            f'<path d="M102 146q8 7 16 0" fill="none" {THIN}/>')
    if tier >= 2:
        body += "".join(f'<path d="M{x} {y}l7-16 7 16z" fill="url(#steel)" {THIN}/>'
                        for x, y in ((44, 118), (103, 84), (162, 118)))
    if tier == 3:
        body = (aura("#2f9fe8") + body + crown(110, 92, 0.8) + sparkle(30, 80, 1.3) + sparkle(192, 86, 1.3)
                + f'<circle cx="110" cy="188" r="7" fill="url(#gem)" {THIN}/>')
    return body


def antlers(colour):
    """Two branched antlers rising from the top of a head centred at x 110."""
    d = ("M96 76q-6-20-20-30M84 54l-16 2M78 48q-4-12 0-22"
         "M124 76q6-20 20-30M136 54l16 2M142 48q4-12 0-22")
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>')


def deer(tier):
    """A front-facing fawn: a big round head with ears, a muzzle and antlers over a small spotted body."""
    coat = ["url(#deerCoat)", "url(#deerCoat)", "url(#tier5)"][tier - 1]
    antler = "#a8743c" if tier == 1 else "#6cc04a"
    body = ('<defs><linearGradient id="deerCoat" x2="0" y2="1"><stop stop-color="#e7a866"/>'
            '<stop offset="1" stop-color="#b8712f"/></linearGradient></defs>'
            '<ellipse cx="110" cy="206" rx="58" ry="7" fill="#3a2418" opacity=".22"/>'
            f'<rect x="80" y="170" width="14" height="34" rx="6" fill="{coat}" {LINE}/>'
            f'<rect x="126" y="170" width="14" height="34" rx="6" fill="{coat}" {LINE}/>'
            f'<path d="M80 198h14v4q0 4-4 4h-6q-4 0-4-4zM126 198h14v4q0 4-4 4h-6q-4 0-4-4z" fill="{INK}"/>'
            f'<ellipse cx="110" cy="160" rx="44" ry="30" fill="{coat}" {LINE}/>'
            '<ellipse cx="110" cy="168" rx="22" ry="16" fill="#fbe8c4"/>'
            '<g fill="#fbe8c4"><circle cx="80" cy="150" r="4"/><circle cx="142" cy="146" r="4"/>'
            '<circle cx="136" cy="164" r="3"/><circle cx="86" cy="166" r="3"/></g>'
            + antlers(antler) +
            f'<g transform="rotate(-24 66 94)"><ellipse cx="66" cy="94" rx="20" ry="10" fill="{coat}" {LINE}/>'
            '<ellipse cx="68" cy="94" rx="11" ry="5" fill="#f7b9b0"/></g>'
            f'<g transform="rotate(24 154 94)"><ellipse cx="154" cy="94" rx="20" ry="10" fill="{coat}" {LINE}/>'
            '<ellipse cx="152" cy="94" rx="11" ry="5" fill="#f7b9b0"/></g>'
            f'<ellipse cx="110" cy="104" rx="36" ry="34" fill="{coat}" {LINE}/>'
            + shine("M86 86q8-12 22-14", 4, 0.5) +
            f'<ellipse cx="110" cy="122" rx="18" ry="13" fill="#fbe8c4" {THIN}/>'
            f'<ellipse cx="110" cy="116" rx="6" ry="4" fill="{INK}"/>'
            f'<path d="M104 126q6 5 12 0" fill="none" {THIN}/>' + eyes(96, 124, 102, 5.5))
    if tier >= 2:
        body += "".join(f'<path d="M{x} {y}q8-10 14 0q-6 8-14 0z" fill="#7ed957" {THIN}/>'
                        for x, y in ((64, 50), (70, 26), (142, 20), (150, 52)))
        body += '<path d="M80 146q30 14 60 0" fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="4"/>'
    if tier == 3:
        body = aura("#45a038") + body + sparkle(36, 80, 1.4) + sparkle(188, 120, 1.2) + crown(110, 64, 0.6)
    return body


def phoenix(tier):
    wing = ["url(#tier3)", "url(#tier3)", "url(#tier5)"][tier - 1]
    body = (f'<path d="M110 150q-60-10-86-70 40 10 70 40" fill="{wing}" {LINE}/>'
            f'<path d="M110 150q60-10 86-70-40 10-70 40" fill="{wing}" {LINE}/>'
            f'<path d="M96 170q-10 30-30 34M110 172q0 30-8 36M124 170q10 30 30 34" fill="none" stroke="#d98b1f" '
            'stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="110" cy="140" rx="28" ry="38" fill="url(#btnGold)" {LINE}/>'
            f'<circle cx="110" cy="92" r="22" fill="url(#btnGold)" {LINE}/>'
            + eyes(102, 118, 90, 4) +
            f'<path d="M104 100l6 10 6-10z" fill="#ef8f1c" {THIN}/>'
            f'<path d="M110 70q-4-18 6-26M110 70q8-14 20-16" fill="none" stroke="#cf3b2e" stroke-width="5" '
            'stroke-linecap="round"/>')
    if tier >= 2:
        body += (f'<path d="M36 92q30 20 60 36M184 92q-30 20-60 36" fill="none" stroke="#fff" stroke-opacity=".5" '
                 'stroke-width="3"/>' + f'<circle cx="110" cy="140" r="8" fill="url(#gem)" {THIN}/>')
    if tier == 3:
        body = aura("#7c3cc0") + body + crown(110, 60, 0.8) + sparkle(36, 150, 1.3) + sparkle(186, 160, 1.3)
    return body


BEASTS = {"zhan": (lion, "power"), "bt": (turtle, "super armour"), "hp": (deer, "health"),
          "att": (phoenix, "initiative")}


def main():
    write("gonghuicrest", 96, 96, "The guild's crest: a blue shield with a gold star on a red banner.", crest())
    write("expbar", 96, 16, "The guild's experience bar fill.",
          '<rect x="1" y="1" width="94" height="14" rx="7" fill="url(#bar_fill)"/>'
          '<defs><linearGradient id="bar_fill" x2="0" y2="1"><stop stop-color="#c8f6ff"/>'
          '<stop offset="1" stop-color="#2f9fe8"/></linearGradient></defs>'
          '<rect x="6" y="3" width="84" height="4" rx="2" fill="#fff" opacity=".5"/>')
    write("Lv", 40, 28, "Level lettering of the guild title.", lettering(20, 23, "Lv", 24, "#fff0a8"))
    write("shouwei", 130, 44, "Ribbon lettering: 守卫, the guild guard.", ribbon(130, 44, "url(#btnRed)", "守卫", 24))
    write("toubg", 48, 48, "Gold rim laid over a portrait; the centre stays clear.",
          f'<rect x="3" y="3" width="42" height="42" rx="8" fill="none" stroke="{INK}" stroke-width="6"/>'
          '<rect x="3" y="3" width="42" height="42" rx="8" fill="none" stroke="url(#gold)" stroke-width="3"/>')
    write("pen_role", 36, 36, "A quill badge: the guard can be changed.", quill())
    write("pen_btn", 42, 42, "A quill: edit the notice.", quill(42 / 36))
    write("gongxian", 48, 48, "Contribution: a purple token with a gold star.",
          f'<circle cx="24" cy="24" r="20" fill="url(#tier3)" {LINE}/>'
          '<path d="M24 11l4 9 10 1-8 7 3 10-9-6-9 6 3-10-8-7 10-1z" fill="url(#gold)" ' + THIN + "/>"
          + shine("M12 16q4-6 10-7", 3, 0.5))
    write("juanxian", 110, 46, "Button lettering: 捐献.", lettering(55, 36, "捐献", 32))
    write("mucaij", 160, 46, "Lettering: 捐木材.", lettering(80, 36, "捐木材", 32, "#fff0a8"))
    write("zuanshij", 160, 46, "Lettering: 捐钻石.", lettering(80, 36, "捐钻石", 32, "#c8f6ff"))
    write("juanbaoshi", 220, 260, "A donation card: wood with a gold rim.",
          f'<rect x="3" y="9" width="214" height="248" rx="24" fill="{INK}"/>'
          f'<rect x="3" y="3" width="214" height="248" rx="24" fill="url(#wood)" {LINE}/>'
          '<rect x="14" y="14" width="192" height="226" rx="16" fill="none" stroke="url(#gold)" stroke-width="4"/>'
          '<ellipse cx="110" cy="130" rx="70" ry="60" fill="url(#glow)" opacity=".5"/>'
          + shine("M30 22h120", 4, 0.25))
    write("chuzhanbtn", 180, 70, "Green button: 出战, make the guard.", button(180, 70, "url(#btnGreen)", "出战", 32))
    write("hongbao", 96, 110, "A red packet with a gold seal.", envelope(96, 110, 16))
    write("fahongbao", 48, 48, "Packets that may be sent: a small red packet.",
          f'<g transform="translate(6 2) scale(.38)">{envelope(96, 110, 16)}</g>')
    # Large and drawn by one dialog only: a picture of its own, not a frame that the
    # shared atlas holds for every screen.
    write("hongbaobg", 480, 640, "The opened red packet window.",
          f'<rect x="4" y="4" width="472" height="632" rx="36" fill="url(#btnRed)" {LINE}/>'
          f'<path d="M4 230q236 120 472 0V40q0-36-36-36H40Q4 4 4 40z" fill="#b3261e" {LINE}/>'
          '<rect x="30" y="30" width="420" height="580" rx="24" fill="none" stroke="url(#gold)" stroke-width="4" '
          'stroke-dasharray="14 10"/>' + sparkle(70, 300, 2) + sparkle(410, 320, 2) + sparkle(240, 560, 1.6),
          suffix=".png.svg")
    write("hongbaoClose", 60, 60, "Gold round close button of the red packet.",
          f'<circle cx="30" cy="30" r="26" fill="url(#btnGold)" {LINE}/>'
          f'<path d="M20 20l20 20M40 20L20 40" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
          '<path d="M20 20l20 20M40 20L20 40" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    write("hongbaobtn", 180, 180, "The gold seal that opens a red packet.",
          f'<circle cx="90" cy="92" r="84" fill="{INK}"/><circle cx="90" cy="88" r="84" fill="url(#gold)" {LINE}/>'
          '<circle cx="90" cy="88" r="66" fill="none" stroke="#c67a14" stroke-width="4"/>'
          + shine("M40 50q20-26 56-30", 6, 0.6))
    write("hongbaosendimg", 360, 120, "What a sent packet holds: coins and diamonds.",
          "".join(coin(60 + 48 * k, 70 - (k % 2) * 14, 26) for k in range(6))
          + f'<path d="M170 20l24 22-24 40-24-40z" fill="url(#gem)" {LINE}/>')
    write("zhiweichoose", 50, 50, "A chosen position: a gold check in its box.",
          f'<rect x="4" y="4" width="42" height="42" rx="10" fill="url(#paper)" {LINE}/>'
          f'<path d="M12 26l9 9 17-20" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round" '
          'stroke-linejoin="round"/><path d="M12 26l9 9 17-20" fill="none" stroke="#45a038" stroke-width="4" '
          'stroke-linecap="round" stroke-linejoin="round"/>')
    write("zhiweiunchoose", 50, 50, "A position not chosen: the empty box.",
          f'<rect x="4" y="4" width="42" height="42" rx="10" fill="url(#paper)" {LINE}/>')
    write("searchbtn", 80, 66, "Search button: a magnifier on gold.",
          button(80, 66, "url(#btnGold)") +
          f'<circle cx="36" cy="28" r="12" fill="#c8f6ff" {LINE}/><path d="M45 37l10 10" stroke="{INK}" '
          'stroke-width="7" stroke-linecap="round"/>')
    for name, fill, what in (("gflag", "url(#btnGreen)", "an application"), ("rflag", "url(#btnRed)", "a guild war"),
                             ("bflag", "url(#btnBlue)", "a donation")):
        write(name, 130, 50, f"Event flag of {what}.", ribbon(130, 50, fill))
    # The flag of the beast offerings carries their mark, as those rows have no title.
    write("pflag", 130, 50, "Event flag of the beast offerings: a paw.", ribbon(130, 50, "url(#tier3)") +
          '<g transform="translate(65 27)" fill="#fff0a8" stroke="#3a2418" stroke-width="2">'
          '<ellipse cx="0" cy="5" rx="10" ry="8"/><circle cx="-11" cy="-6" r="4"/><circle cx="-4" cy="-11" r="4"/>'
          '<circle cx="4" cy="-11" r="4"/><circle cx="11" cy="-6" r="4"/></g>')
    write("title", 720, 110, "Title band of the guild's beast and shop screens.",
          f'<rect x="0" y="0" width="720" height="104" fill="url(#wood)"/>'
          f'<rect x="0" y="96" width="720" height="12" fill="url(#gold)" {THIN}/>'
          '<rect x="0" y="6" width="720" height="3" fill="#fff" opacity=".15"/>')
    write("backimg", 50, 50, "Back arrow over the back button.",
          f'<path d="M30 8L10 25l20 17v-9h12V17H30z" fill="#fff" {LINE}/>')
    write("di", 240, 80, "A stone pedestal under a guild beast.",
          f'<ellipse cx="120" cy="46" rx="114" ry="30" fill="#6e6458" {LINE}/>'
          f'<ellipse cx="120" cy="36" rx="114" ry="30" fill="url(#steel)" {LINE}/>'
          '<ellipse cx="120" cy="36" rx="86" ry="18" fill="none" stroke="#fff" stroke-opacity=".5" '
          'stroke-width="3" stroke-dasharray="10 8"/>')
    write("mucai", 56, 56, "Wood: three logs.",
          "".join(f'<g transform="translate({x} {y})"><rect x="-20" y="-8" width="40" height="16" rx="8" '
                  f'fill="url(#wood)" {THIN}/><circle cx="16" r="7" fill="#e8c48a" {THIN}/></g>'
                  for x, y in ((24, 38), (32, 22), (18, 12))))
    write("gongfengbutton", 200, 90, "Gold button: 供奉, make an offering.",
          button(200, 90, "url(#btnGold)", "供奉", 38, 20))
    write("button", 180, 62, "Blue buy button; the price is laid over it.", button(180, 62, "url(#btnBlue)"))
    for stem, (draw, what) in BEASTS.items():
        for tier in (1, 2, 3):
            write(f"{stem}{tier}", 220, 220, f"Guild beast of {what}, stage {tier}.", draw(tier))
    # The backdrop of the beast and shop screens: a temple court at dusk.
    court = (
        '<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3b2a5a"/><stop offset=".5" '
        'stop-color="#b8607a"/><stop offset="1" stop-color="#f2b36b"/></linearGradient></defs>'
        '<rect width="720" height="1280" fill="url(#sky)"/>'
        '<circle cx="560" cy="300" r="90" fill="#fff2c2" opacity=".8"/>'
        '<path d="M0 640l120-120 100 80 140-160 160 140 90-70 110 90v680H0z" fill="#5a3b55" opacity=".7"/>'
        '<path d="M120 560h480l-40-60H160z" fill="url(#btnRed)" stroke="#3a2418" stroke-width="4"/>'
        '<rect x="170" y="560" width="380" height="200" fill="#7a3a2a" stroke="#3a2418" stroke-width="4"/>'
        '<rect x="190" y="580" width="40" height="180" fill="#b3261e"/><rect x="490" y="580" width="40" height="180" '
        'fill="#b3261e"/><path d="M300 760v-120q60-40 120 0v120z" fill="#33200f"/>'
        '<rect x="0" y="760" width="720" height="520" fill="#8a7868"/>'
        '<path d="M0 760h720" stroke="#3a2418" stroke-width="4"/>'
        + "".join(f'<path d="M0 {y}h720" stroke="#6e6458" stroke-width="3"/>' for y in range(840, 1280, 80))
        + "".join(f'<path d="M{x} 760l-{60 + x // 20} 520" stroke="#6e6458" stroke-width="3"/>'
                  for x in range(60, 720, 120))
        + '<circle cx="100" cy="700" r="18" fill="#ffd95e"/><circle cx="620" cy="700" r="18" fill="#ffd95e"/>')
    write("bg", 720, 1280, "Backdrop of the guild beast and shop screens: a temple court at dusk.", court,
          folder=os.path.join(ROOT, "bgs"), suffix=".jpg.svg")


if __name__ == "__main__":
    main()
