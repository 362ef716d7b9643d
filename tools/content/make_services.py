#!/usr/bin/env python3
"""Writes the event table, content/xml/activity.xml.

Nine events: the first recharge, the recharge doubling, and seven events of reward
tiers whose codes the game server checks. The tier rewards grow with the
threshold. Run it again after changing a table below; the file it writes is
committed.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

EVENTS = [
    (1, "首充礼包", "首次充值任意金额，即可领取超值首充礼包。", 0, None),
    (2, "充值翻倍", "每一档充值的第一次购买，获得的钻石翻倍返还。", 0, None),
    (3, "累计充值", "活动期间累计充值达到指定金额（元），即可领取对应奖励，每档奖励只能领取一次。", 0,
     [10, 50, 80, 160, 250, 400, 600, 1000, 1800, 3000, 6000, 10000]),
    (4, "七日登录", "开服前七天内每登录一天，即可领取一份登录奖励，累计登录天数越多奖励越丰厚。", 7,
     [1, 2, 3, 4, 5, 6, 7]),
    (5, "远征冲关", "七天内通过的地图章节数达到要求，即可领取冲关奖励。", 7, [8, 15, 20, 30, 36, 40, 50]),
    (6, "战力冲刺", "七天内队伍战力达到要求，即可领取战力奖励。", 7,
     [7000, 15000, 20000, 32000, 45000, 62000, 78000, 100000]),
    (7, "伙伴收集", "七天内拥有的紫色伙伴（前四档）和金色伙伴（后三档）数量达到要求，即可领取奖励。", 7,
     [5, 12, 20, 28, 5, 12, 20]),
    (8, "伙伴成长", "队伍中等级最高的伙伴达到指定等级，即可领取成长奖励。", 0, [10, 20, 40, 60, 100, 150, 200]),
    (9, "尊贵特权", "VIP等级达到要求，即可领取尊贵特权奖励。", 0, [1, 2, 3, 4, 5]),
]

# Goods by tier rank, from the cheapest to the richest.
LADDER = [
    [(1606, 20000), (1608, 5)],
    [(1606, 50000), (1210, 5), (1608, 10)],
    [(1605, 50), (1211, 5), (1609, 5)],
    [(1605, 80), (1212, 5), (1601, 100), (1609, 10)],
    [(1605, 120), (1213, 5), (1610, 5), (1629, 1)],
    [(1605, 200), (1214, 5), (1610, 10), (1630, 1)],
    [(1605, 300), (1627, 20), (1611, 5), (1301, 1)],
    [(1605, 500), (1627, 40), (1611, 10), (1302, 1)],
    [(1605, 800), (1627, 60), (1612, 5), (1631, 1)],
    [(1605, 1200), (1627, 80), (1612, 10), (1318, 1)],
    [(1605, 2000), (1627, 120), (1615, 2), (1635, 1)],
    [(1605, 3000), (1627, 200), (1615, 3), (1635, 2)],
]


def rank(event, i, n):
    span = len(LADDER) - 1
    base = {3: 0, 4: 0, 5: 1, 6: 2, 7: 2, 8: 1, 9: 3}[event]
    return min(span, base + round(i * (span - base) / max(1, n - 1)))


def main():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Events 1 to 9, each with its description and reward tiers (written by make_services.py). -->",
           "<acts>"]
    for eid, name, info, last, tiers in EVENTS:
        out.append(f"  <act><id>{eid}</id><actname>{name}</actname><info>{info}</info><lastDay>{last}</lastDay>")
        if tiers:
            out.append("    <prices>")
            for i, _ in enumerate(tiers):
                goods = LADDER[rank(eid, i, len(tiers))]
                ids = ",".join(str(g) for g, _ in goods)
                nums = ",".join(str(n) for _, n in goods)
                out.append(f"      <price>{ids}</price><pricenum>{nums}</pricenum>")
            out.append("    </prices>")
        out.append("  </act>")
    out.append("</acts>")
    with open(os.path.join(ROOT, "xml", "activity.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
