#!/usr/bin/env python3
"""Writes the story table content/xml/juqing/juqing.xml: three entries for each of
maps 1 to 90 (a scene, a scene with a fight, the boss), one journey from the
starting village to the storm harbour. Rewards and foes follow from the map
files; run it again after changing them. The file it writes is committed.
"""
import os
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "xml")
MAPS = 90
EARLY_RECRUIT_BOSSES = 8

# For each region of ten maps: what the party finds there, who stands in the
# way, and how the region ends.
REGIONS = [
    ("村子的炊烟还在身后，莉拉说远征的第一步总是最难的",
     "田埂间蹦出一群黏糊糊的史莱姆，把去路堵得严严实实", "村民们说，守望塔下住着一只越长越大的史莱姆王"),
    ("林中的树冠遮住了天空，松鼠在枝头为远征队引路",
     "草丛里的蘑菇突然睁开了眼睛，成群地围了上来", "古树的老人说，森林尽头有一只戴蓝帽的蘑菇在守着出口"),
    ("空气里飘着五颜六色的孢子，脚下的菌伞软绵绵的",
     "孢子云里钻出一群气鼓鼓的蘑菇怪", "蘑菇王座上坐着一只浑身毒孢的老蘑菇"),
    ("金色的草浪一直铺到天边，马车古道上尘土飞扬",
     "古道上出没着一伙拦路的家伙，连酒馆的醉汉都混在其中", "边境哨所被一个抱着酒桶的勇士霸占了"),
    ("烈日把沙丘烤得发烫，商队的驼铃在风中叮当作响",
     "沙暴里冲出一群蝎子和沙匪", "沙海尽头，一位精明的沙漠商人雇了打手拦住所有旅人"),
    ("寒风卷着雪花，远征队裹紧了斗篷继续前进",
     "雪狼和冰精在风雪中埋伏着", "冰霜王座上，冰霜女王冻住了通往南方的山口"),
    ("大地在脚下隆隆作响，岩浆在裂缝里翻滚",
     "火焰精灵和熔岩傀儡从火山口涌了出来", "烈焰之门前，炎龙骑士挥舞着长枪等待挑战者"),
    ("雾气浓得化不开，沼泽里不时冒出咕嘟咕嘟的气泡",
     "腐木林中的怪物被女巫的咒语唤醒", "沼泽深处，幽夜女巫正在熬制一锅可怕的魔药"),
    ("海风带着咸味，灯塔的光一圈圈扫过海面",
     "海盗和潮汐中的怪物一齐扑向码头", "风暴港的祭坛上，潮汐祭司召来了滔天巨浪"),
]


# What happens on the way between a region's first map and its last.
ON_THE_WAY = [
    "路边的野花开得正艳，伙伴们一边赶路一边说笑",
    "夜里大家围着篝火，分享着各自家乡的故事",
    "一位路过的旅人送来了干粮，还有一张画满记号的旧地图",
    "新来的伙伴渐渐和大家熟络起来，队伍的步子也齐了",
    "莉拉用魔法点亮了前方的小路，星星落在她的帽檐上",
    "远处传来怪物的吼声，大家不由得加快了脚步",
    "一场小雨过后，彩虹挂在了天边，连莉拉都看呆了",
    "迎面走来的商人说，再往前走，怪物会越来越强",
    "伙伴们在溪边补满了水囊，擦亮了武器",
]


def read_names():
    names = [e.text for e in ET.parse(os.path.join(ROOT, "map", "mapnames.xml")).getroot()]
    roles = {}
    for file in os.listdir(os.path.join(ROOT, "role")):
        for row in ET.parse(os.path.join(ROOT, "role", file)).getroot().iter("role"):
            roles[int(row.findtext("roleid"))] = row.findtext("roleName")
    return names, roles


def entry(story, goods, nums, battle, boss, levels):
    return ("  <juqing>\n    <story>%s</story>\n    <goodsgive>%s</goodsgive>\n    <goodsnum>%s</goodsnum>\n"
            "    <battleid>%s</battleid>\n    <battlebossname>%s</battlebossname>\n    <battlelv>%s</battlelv>\n"
            "  </juqing>") % (escape(story), ",".join(map(str, goods)), ",".join(map(str, nums)), battle,
                             escape(boss), levels)


def main():
    names, roles = read_names()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Three story points per map, in map order: two scenes, then the boss. -->", "<juqings>"]
    for n in range(1, MAPS + 1):
        m = ET.parse(os.path.join(ROOT, "map", "map%d.xml" % n)).getroot()
        walkers = [int(x) for x in m.findtext("monids").split(",")]
        boss = int(m.findtext("bossid"))
        boss_name = m.findtext("bossname")
        region = REGIONS[min((n - 1) // 10, len(REGIONS) - 1)]
        place, ahead = names[n - 1], names[n]
        first = (n - 1) % 10 == 0
        last = n % 10 == 0
        bag = 1 + n // 10
        exp_item = 1210 + min(7, (n - 1) // 12)
        gem = 1608 + min(4, (n - 1) // 20)
        level = n * 10

        if first:
            scene = "远征队来到了%s。%s。大家在路边歇脚，清点着一路上的收获。" % (place, region[0])
        else:
            way = ON_THE_WAY[((n - 1) % 10 - 1 + (n - 1) // 10) % len(ON_THE_WAY)]
            scene = "远征队走进了%s。%s。莉拉提醒大家别掉队，前面就是%s。" % (place, way, ahead)
        out.append(entry(scene, [1101, exp_item], [bag, 1 + n // 30], "0", "0", "0"))

        fight = "刚离开%s不远，%s。伙伴们拔出武器，准备迎战！" % (place, region[1])
        foe = roles.get(walkers[0], "野怪") + "群"
        out.append(entry(fight, [1101, gem], [bag + 1, 1 + n // 25], ",".join(map(str, walkers)), foe,
                         ",".join([str(level)] * len(walkers))))

        if last:
            tale = "%s。只有击败%s，远征队才能踏上新的土地，前往%s。" % (region[2], boss_name, ahead)
        else:
            tale = "%s的尽头站着%s，它挡住了通往%s的道路。击败它，下一张地图就会开启！" % (place, boss_name, ahead)
        lineup = [boss] + walkers[:2]
        # The first bosses pay for a diamond recruit each while the team is still small.
        diamonds = 100 if n <= EARLY_RECRUIT_BOSSES else 10 + n
        out.append(entry(tale, [1605, 1101, exp_item], [diamonds, bag + 2, 1 + n // 20], ",".join(map(str, lineup)),
                         boss_name, ",".join([str(level)] * len(lineup))))
    out.append("</juqings>")
    os.makedirs(os.path.join(ROOT, "juqing"), exist_ok=True)
    with open(os.path.join(ROOT, "juqing", "juqing.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
