#!/usr/bin/env python3
"""Writes the expedition's map files and the power table under content/xml/.

The 126 maps fall into regions of ten; each region has its walkers and its boss,
and income and required power grow map by map. Run it again after changing a
region or a curve; the files it writes are committed.
"""
import math
import os
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "xml")
MAPS = 126
POWER_ROWS = 90
MAPS_PER_REGION = 10

# (walkers, boss) by region: the walkers are template ids of creatures first and
# of hostile heroes later; the boss closes the region's last map.
REGIONS = [
    ([170, 171], 176),
    ([170, 171, 173], 174),
    ([173, 174, 175], 175),
    ([171, 172, 176, 104], 222),
    ([172, 175, 204, 212], 221),
    ([171, 209, 218, 311], 409),
    ([173, 203, 210, 307], 508),
    ([172, 175, 305, 405], 405),
    ([211, 224, 233, 313], 313),
    ([213, 220, 304, 308], 506),
    ([312, 315, 316, 318], 507),
    ([305, 405, 411, 426], 511),
    ([406, 408, 421, 508], 574),
]


def names_of_templates():
    names = {}
    for file in os.listdir(os.path.join(ROOT, "role")):
        for row in ET.parse(os.path.join(ROOT, "role", file)).getroot().iter("role"):
            names[int(row.findtext("roleid"))] = row.findtext("roleName")
    return names


def gold_per_second(n):
    return 2 + int(3 * 1.06 ** (n - 1))


def exp_per_second(n):
    return 1 + int(2 * 1.055 ** (n - 1))


# The power the first maps ask for, below the curve: a new team grows by a
# recruit for each early boss and by the deploy limit (2 partners from map 2,
# 4 from map 4, 7 from map 8, 10 from map 13), so a first session walks to the
# school of map 9 before a boss stops it, and then one map every few minutes
# into its first hour; from map 20 on the curve alone.
EARLY_POWER = {2: 150, 3: 520, 4: 720, 5: 1050, 6: 1150, 7: 1250, 8: 1350, 9: 1900, 10: 2700, 11: 3200,
               12: 3600, 13: 4000, 14: 4700, 15: 5800, 16: 7500, 17: 10500, 18: 15000, 19: 21000}


def required_power(n):
    if n in EARLY_POWER:
        return EARLY_POWER[n]
    return 0 if n == 1 else int(150 * (n - 1) ** 1.8) // 10 * 10


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    names = names_of_templates()
    os.makedirs(os.path.join(ROOT, "map"), exist_ok=True)
    for n in range(1, MAPS + 1):
        walkers, boss = REGIONS[min((n - 1) // MAPS_PER_REGION, len(REGIONS) - 1)]
        first_story = (n - 1) * 3
        write(os.path.join(ROOT, "map", "map%d.xml" % n), [
            '<?xml version="1.0" encoding="UTF-8"?>',
            "<map>",
            "  <mapid>%d</mapid>" % n,
            "  <monids>%s</monids>" % ",".join(map(str, walkers)),
            "  <expgive>%d</expgive>" % exp_per_second(n),
            "  <goldgive>%d</goldgive>" % gold_per_second(n),
            "  <bossid>%d</bossid>" % boss,
            "  <bossname>%s</bossname>" % names[boss],
            "  <bosslv>%d</bosslv>" % (n * 10),
            "  <goodsgive>1101,%d,1608</goodsgive>" % (1210 + min(7, (n - 1) // 18)),
            "  <goodsgailv>60,30,10</goodsgailv>",
            "  <juqing>%d,%d,%d</juqing>" % (first_story, first_story + 1, first_story + 2),
            "</map>",
        ])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<guanqias>"]
    for n in range(1, POWER_ROWS + 1):
        lines.append("  <guanqia><id>%d</id><zhanli>%d</zhanli></guanqia>" % (n, required_power(n)))
    lines.append("</guanqias>")
    os.makedirs(os.path.join(ROOT, "guanzhanli"), exist_ok=True)
    write(os.path.join(ROOT, "guanzhanli", "zhanlixianzhi.xml"), lines)


if __name__ == "__main__":
    main()
