#!/usr/bin/env python3
"""Writes sample-data.sql, the sample tool catalogue, from a fixed seed.

    catalogue/generate.py > catalogue/sample-data.sql
    catalogue/generate.py --tools 20000 > build/catalogue-20000.sql

The output is committed; run this again only to change the sample. Every run
with the same seed writes the same bytes. The makers are invented. --tools sets
how many generated tools the catalogue holds (640 by default, the committed
sample), for benchmarks that need a larger one.
"""

import argparse
import math
import random

rng = random.Random(20261216)

MAKERS = [
    # number, Japanese name, English name, Japanese site, English site, comment, ID prefix
    (1, "株式会社アサヒナ工具製作所", "Asahina Tool Works Co., Ltd.",
     "https://www.asahina-tools.example.jp/", "https://www.asahina-tools.example.jp/en/", "超硬エンドミル専業", "AS"),
    (2, "ミカゲ精密工業株式会社", "Mikage Precision Industries Co., Ltd.",
     "https://mikage-seimitsu.example.jp/", "https://mikage-seimitsu.example.jp/global/", None, "MK"),
    (3, "株式会社東雲ツーリング", "Shinonome Tooling Inc.",
     "https://shinonome-tooling.example.jp/", "", "小径・ロングネック", "SN"),
    (4, "コヅエ超硬", "Kozue Carbide",
     "https://kozue-carbide.example.jp/", "https://kozue-carbide.example.com/", "", "KZ"),
    (5, "株式会社早瀬製作所", "Hayase Seisakusho Co., Ltd.",
     "https://hayase.example.jp/", "https://hayase.example.jp/en/", "旧社名", "HY"),
    (6, "ノールランドカッターズ", "Norrland Cutters AB",
     "https://norrland-cutters.example.se/ja/", "https://norrland-cutters.example.se/", "輸入品", "NL"),
    (7, "ユキムラ刃物株式会社", "Yukimura Blade Works Co., Ltd.",
     "https://yukimura-hamono.example.jp/", None, None, "YK"),
    (8, "株式会社キリフダ", "Kirifuda Corporation",
     "https://kirifuda.example.jp/", "https://kirifuda.example.jp/en/", "焼入れ鋼用", "KF"),
    (9, "ブライトウォーター・ツーリング", "Brightwater Tooling Ltd.",
     "", "https://brightwater-tooling.example.co.uk/", "インチ工具", "BW"),
    # A renamed maker: the later row with the same number is the current one.
    (5, "株式会社ハヤセ", "Hayase Corporation",
     "https://hayase.example.jp/", "https://hayase.example.jp/en/", None, "HY"),
]

WORKS = [
    (1, "WORK_LOWCARBON", "LOWCARBON", "低炭素鋼", "Low Carbon Steel", "S10C～S25C"),
    (2, "WORK_CARBON", "CARBON", "炭素鋼", "Carbon Steel", "S45C・S50C"),
    (3, "WORK_ALLOY", "ALLOY", "合金鋼", "Alloy Steel", "SCM440・SKD11 焼なまし"),
    (4, "WORK_PREHARDENED", "PREHARDENED", "プリハードン鋼", "Prehardened Steel", "30～40HRC"),
    (5, "WORK_HARDENED45", "HARDENED45", "焼入れ鋼 45HRC", "Hardened Steel 45HRC", None),
    (6, "WORK_HARDENED55", "HARDENED55", "焼入れ鋼 55HRC", "Hardened Steel 55HRC", None),
    (7, "WORK_HARDENED60", "HARDENED60", "焼入れ鋼 60HRC", "Hardened Steel 60HRC", None),
    (8, "WORK_HARDENED65", "HARDENED65", "焼入れ鋼 65HRC", "Hardened Steel 65HRC", None),
    (9, "WORK_HARDENED65OVER", "HARDENED65OVER", "焼入れ鋼 65HRC超", "Hardened Steel over 65HRC", ""),
    (10, "WORK_STAINLESS", "STAINLESS", "ステンレス鋼", "Stainless Steel", "SUS304・SUS316"),
    (11, "WORK_CAST", "CAST", "鋳鉄", "Cast Iron", "FC250・FCD450"),
    (12, "WORK_COPPER", "COPPER", "銅・銅合金", "Copper", "C1100"),
    (13, "WORK_ALMINIUM", "ALMINIUM", "アルミニウム合金", "Aluminium Alloy", "A5052・A7075"),
    (14, "WORK_GRAPHITE", "GRAPHITE", "グラファイト", "Graphite", None),
    (15, "WORK_TITANIUM", "TITANIUM", "チタン合金", "Titanium Alloy", "Ti-6Al-4V"),
    (16, "WORK_HEATRESISTANT", "HEATRESISTANT", "耐熱合金", "Heat Resistant Alloy", "インコネル718"),
    (17, "WORK_RESIN", "RESIN", "樹脂", "Resin", "POM・PEEK"),
]

# Cutting speed (m/min) and feed per tooth factor per work material for carbide.
CUTTING = {1: (180, 1.0), 2: (150, 0.9), 3: (120, 0.8), 4: (100, 0.7), 5: (80, 0.6),
           6: (60, 0.5), 7: (45, 0.4), 8: (35, 0.3), 9: (25, 0.25), 10: (80, 0.6),
           11: (140, 0.9), 12: (250, 1.1), 13: (400, 1.3), 14: (300, 1.2), 15: (50, 0.5),
           16: (30, 0.35), 17: (350, 1.4)}

TYPE_FAMILIES = {
    100: "スクエアエンドミル", 101: "ロングネックスクエア", 102: "ラフィングエンドミル",
    103: "スロッティングエンドミル", 104: "NC用スクエア", 200: "ボールエンドミル",
    201: "ロングネックボール", 202: "ラフィングボール", 203: "スロッティングボール",
    204: "ロングネックロリポップ", 300: "ラジアスエンドミル", 301: "ロングネックラジアス",
    302: "ラフィングラジアス", 400: "テーパーエンドミル", 401: "テーパースクエア",
    402: "テーパーボール", 403: "テーパーラジアス", 999: "特殊形状カッター",
    0: "エンドミル", 550: "試作カッター",  # no type given, and a code the programs do not know
}
TYPE_WEIGHTS = {100: 60, 101: 45, 102: 25, 103: 15, 104: 20, 200: 55, 201: 50, 202: 15, 203: 10,
                204: 15, 300: 45, 301: 40, 302: 20, 400: 12, 401: 20, 402: 25, 403: 20, 999: 12,
                0: 4, 550: 3}

MATERIALS = [(1, 80), (2, 8), (3, 3), (4, 3), (5, 1), (6, 2), (0, 1), (99, 1)]
STATUSES = [(1, 40), (0, 6), (2, 6), (3, 5), (4, 4), (5, 4), (100, 2), (101, 2), (900, 1), (901, 1),
            (902, 1), (7, 1)]
COATINGS = [(0, None), (1, "TiAlN"), (2, "AlCrN"), (3, "DLC"), (4, "ダイヤモンド"), (5, "TiSiN"),
            (6, "ノンコート")]
SHANK_DIAS = [3, 4, 6, 8, 10, 12, 16, 20, 25]
DIAS = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 16, 20]
NECK_TAPERS = [0, 1, 2, 6, 12]
COMMENTS = ["荒加工", "中仕上げ", "仕上げ", "側面加工", "溝加工", "等高線加工", "高能率加工", None, ""]


def pick(weighted):
    total = sum(w for _, w in weighted)
    r = rng.uniform(0, total)
    for value, w in weighted:
        r -= w
        if r <= 0:
            return value
    return weighted[-1][0]


def sql(value):
    if value is None:
        return "null"
    if isinstance(value, str):
        return "'" + value.replace("'", "''") + "'"
    if isinstance(value, float):
        return repr(round(value, 4))
    return str(value)


def date(year, month, day):
    return "%04d%02d%02d" % (year, month, day)


def shank_for(dia):
    return next(s for s in SHANK_DIAS if s >= dia)


def neck_taper(drawn, neck_dia, shank_dia, height):
    """The drawn neck taper angle, or the largest smaller one whose neck stays within the shank.

    The angle is a half angle: the preview widens the neck's radius by tan(angle) per unit of
    height from the top of the flutes to the shoulder."""
    fits = [a for a in NECK_TAPERS
            if a <= drawn and neck_dia / 2 + math.tan(math.radians(a)) * height <= shank_dia / 2]
    return float(max(fits))


def geometry(tool_type, dia):
    """Consistent dimensions (mm, degrees) for one tool of a type family."""
    family = tool_type // 100 if tool_type in TYPE_FAMILIES and tool_type not in (0, 550) else 1
    long_neck = tool_type in (101, 201, 204, 301)
    taper = family == 4
    shank = shank_for(dia * (1.0 if not taper else 2.5))
    g = dict(DIA=dia, SHANK_DIA=float(shank), FLUTE=rng.choice([2, 2, 3, 4, 4, 6]) if dia >= 3 else 2,
             TWIST_ANGLE=float(rng.choice([30, 35, 40, 45, 50])), TAPER_ANGLE=0.0, CRAD=0.0,
             NECK_DIA=None, NECK_LENGTH=None, NECK_TAPERANGLE=None, NECK_RAD=None, NECK_ANGLE=None,
             SHOLDER_LENGTH=0.0, SHANK_TAPERANGLE=None, RAMPING_ANGLE=None, HELICAL_RAD=None)
    if tool_type in (200, 201, 202, 203, 204, 402):
        g["CRAD"] = dia / 2
        g["FLUTE"] = 2
    elif tool_type in (300, 301, 302, 403):
        g["CRAD"] = min(rng.choice([0.05, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0]), dia / 4)
    flute = dia * rng.choice([1.0, 1.5, 2.0, 2.5, 3.0]) if not long_neck else dia * rng.choice([0.75, 1.0, 1.5])
    g["FLUTE_LENGTH"] = round(max(flute, 0.15), 3)
    if long_neck:
        neck_dia = dia * 0.95 if tool_type != 204 else dia * 0.6
        reach = dia * rng.choice([3, 4, 6, 8, 10, 16, 20, 30])
        g.update(NECK_DIA=round(neck_dia, 3), SHOLDER_LENGTH=round(reach, 3),
                 NECK_LENGTH=round(reach - g["FLUTE_LENGTH"], 3),
                 NECK_TAPERANGLE=neck_taper(rng.choice(NECK_TAPERS), round(neck_dia, 3), float(shank),
                                            round(reach, 3) - g["FLUTE_LENGTH"]),
                 NECK_RAD=rng.choice([0.0, 0.2, 0.5]), NECK_ANGLE=float(rng.choice([0, 15, 30])))
    if taper:
        g["TAPER_ANGLE"] = rng.choice([0.5, 1.0, 1.5, 2.0, 3.0, 5.0])
        g["SHOLDER_LENGTH"] = round(g["FLUTE_LENGTH"] + dia * 2, 3)
    if shank > dia:
        # A straight shank (every SHANK_SHAPE of the sample) has no taper. The angle's former draw
        # stays, so that every value drawn after it, and so the rest of the sample, stays as it was.
        rng.choice([10, 15, 20, 30])
        g["SHANK_TAPERANGLE"] = 0.0
    reach = max(g["SHOLDER_LENGTH"] or 0, g["FLUTE_LENGTH"])
    g["LENGTH"] = float(max(rng.choice([40, 45, 50, 60, 75, 80, 100, 120]), math.ceil(reach + shank * 3)))
    if family in (1, 3) and dia >= 2:
        g["RAMPING_ANGLE"] = float(rng.choice([1, 2, 3, 5]))
        g["HELICAL_RAD"] = round(dia * 0.6, 3)
    return g


def conditions(tool_id, dia, flutes, code, level, rows):
    """Rows of one work material's table: spindle (1/min), feeds (mm/min), pitches (mm)."""
    vc, fz_factor = CUTTING[code]
    out = []
    for n in range(rows):
        spindle = min(int(1000 * vc * (1 - 0.15 * n) / (math.pi * dia)), 40000)
        fz = max(0.002, 0.01 * dia * fz_factor * (1 - 0.1 * n))
        feed = max(10, int(spindle * fz * flutes))
        out.append(dict(ID="%s-%02d-%d" % (tool_id, code, n + 1), TOOL_ID=tool_id, WORKCODE=code,
                        ADAPTATION=level if n == 0 else level + 1, SPINDLE=spindle, FEED=feed,
                        FEED_Z=max(5, feed // 3), PITCH=round(dia * rng.choice([0.05, 0.1, 0.3, 0.5]), 4),
                        PITCH_Z=round(dia * rng.choice([0.02, 0.05, 0.1, 0.5, 1.0]), 4),
                        COMMENT=rng.choice(COMMENTS)))
    return out


def make_tools(count):
    tools = []
    types = list(TYPE_WEIGHTS.items())
    makers = [m for m in MAKERS[:-1]]
    serial = {}
    for index in range(count):
        maker = makers[index % len(makers)]
        # Every type code appears: the first tools walk them in order.
        tool_type = types[index][0] if index < len(types) else pick(types)
        dia = rng.choice(DIAS) if tool_type not in (400, 401, 402, 403) else rng.choice(DIAS[4:16])
        if tool_type in (101, 201, 204, 301):
            dia = rng.choice(DIAS[:14])
        serial[maker[6]] = serial.get(maker[6], 0) + 1
        tool_id = "%s-%d-%04d" % (maker[6], tool_type, serial[maker[6]])
        material = MATERIALS[index][0] if index < len(MATERIALS) else pick(MATERIALS)
        status = STATUSES[index][0] if index < len(STATUSES) else pick(STATUSES)
        coating, coating_name = rng.choice(COATINGS)
        regist = (rng.randint(2012, 2025), rng.randint(1, 12), rng.randint(1, 28))
        release = (regist[0] + rng.randint(0, 1), rng.randint(1, 12), rng.randint(1, 28))
        update = (max(release[0], regist[0]) + rng.randint(0, 1), rng.randint(1, 12), rng.randint(1, 28))
        series = "%s %s" % (maker[6], rng.choice(["EX", "Pro", "HS", "NX", "Mirror", "Hard", "Alu"]))
        g = geometry(tool_type, dia)
        model = "%s%d-%g%s" % (maker[6], tool_type // 100 if tool_type else 0, dia,
                               "R%g" % g["CRAD"] if tool_type in (300, 301, 302, 403) else "")
        attribute = dict(
            ID=tool_id, MANUFACTURER=maker[0],
            NAME="%s φ%g" % (TYPE_FAMILIES[tool_type], dia), SERIES=series, MODEL=model,
            CODE="%s%05d" % (maker[6], 10000 + index), URL=None if index % 7 == 0 else
            "%sproducts/%s" % (maker[3] or maker[4], model.lower()),
            TYPE=tool_type, MATERIAL=material, COATING=coating, COATING_NAME=coating_name,
            COMMENT=rng.choice([None, "", "在庫限り", "高硬度材向け", "新形状", "小径精密加工用"]),
            STATUS=status, UPDATEDATE=date(*update), REGISTDATE=date(*regist), RELEASEDATE=date(*release),
            HOLDER_NAME=None, HOLDER_MATERIAL=rng.choice([None, 0, 0, 0, material]), STRUCTURE=rng.choice([0, 1, 2]))
        if index % 11 == 0:
            attribute["HOLDER_NAME"] = "一体型シャンク"
        useful = rng.choice([(1, 0, 0), (1, 1, 0), (0, 1, 1), (0, 0, 0), (1, 0, 1), None])
        adaptation = {code: 0 for code in range(1, 18)}
        condition_rows = []
        has_adaptation_row = index % 23 != 5
        if index % 9 != 4 and has_adaptation_row:  # most tools have conditions, some have none
            codes = rng.sample(range(1, 18), rng.randint(1, 5))
            for code in sorted(codes):
                level = rng.choice([1, 1, 2])
                adaptation[code] = level
                condition_rows += conditions(tool_id, dia, g["FLUTE"], code, level, rng.randint(1, 3))
        tools.append((attribute, g, adaptation if has_adaptation_row else None, useful, condition_rows))
    return tools


def special_tools():
    """Tools whose values the live tests read back exactly."""
    base = dict(MANUFACTURER=9, SERIES="BW Imperial", CODE=None, URL="", TYPE=100, MATERIAL=1,
                COATING=1, COATING_NAME="TiAlN", COMMENT=None, STATUS=1, UPDATEDATE="20240401",
                REGISTDATE="20240301", RELEASEDATE="20240315", HOLDER_NAME=None, STRUCTURE=0)
    geometry_quarter = dict(DIA=6.35, SHANK_DIA=6.35, FLUTE=4, TWIST_ANGLE=30.0, TAPER_ANGLE=0.0, CRAD=0.0,
                            NECK_DIA=None, NECK_LENGTH=None, NECK_TAPERANGLE=None, NECK_RAD=None,
                            NECK_ANGLE=None, SHOLDER_LENGTH=0.0, SHANK_TAPERANGLE=None,
                            RAMPING_ANGLE=None, HELICAL_RAD=None, FLUTE_LENGTH=19.05, LENGTH=63.5)
    out = []
    # An inch tool whose key holds a quote; cutting conditions in carbon steel
    # (level 1) and stainless steel (level 2), in an order the statement must sort.
    quote_id = "BW-1/4'-EM4"
    rows = []
    for n, (code, level, spindle, feed, comment) in enumerate([
            (2, 1, 6000, 900, "仕上げ"), (2, 1, 5000, 1200, "荒加工"), (2, 1, 5000, 800, None),
            (2, 2, 4000, 600, "溝加工"), (10, 2, 3500, 500, "仕上げ"), (10, 2, 3500, 500, "荒加工"),
            (10, 3, 3000, 400, None)]):
        rows.append(dict(ID="%s-%02d-%d" % (quote_id, code, n + 1), TOOL_ID=quote_id,
                         WORKCODE=code, ADAPTATION=level, SPINDLE=spindle, FEED=feed, FEED_Z=feed // 4,
                         PITCH=0.635, PITCH_Z=6.35, COMMENT=comment))
    adaptation = {code: 0 for code in range(1, 18)}
    adaptation[2] = 1
    adaptation[10] = 2
    out.append((dict(base, ID=quote_id, NAME="1/4\" Square End Mill 4FL", MODEL="EM4-250", HOLDER_MATERIAL=0),
                geometry_quarter, adaptation, (0, 1, 0), list(reversed(rows))))
    # Holder material and usefulness as the catalogue leaves them.
    none = {code: 0 for code in range(1, 18)}
    out.append((dict(base, ID="BW-HM-NULL", NAME="1/4\" Stub Mill", MODEL="ST4-250", MATERIAL=2, HOLDER_MATERIAL=None),
                geometry_quarter, none, None, []))
    out.append((dict(base, ID="BW-HM-SET", NAME="1/4\" Mill, brazed", MODEL="BR4-250", MATERIAL=1, HOLDER_MATERIAL=2),
                geometry_quarter, none, (0, 0, 0), []))
    # Conditions that give a feed without a spindle speed, and neither.
    feed_only = "BW-FEED-ONLY"
    feed_rows = [dict(ID="%s-13-%d" % (feed_only, n + 1), TOOL_ID=feed_only, WORKCODE=13, ADAPTATION=1,
                      SPINDLE=0, FEED=feed, FEED_Z=0, PITCH=0.0, PITCH_Z=0.0, COMMENT=comment)
                 for n, (feed, comment) in enumerate([(1200, "送りのみ"), (0, "未設定")])]
    adaptation = dict(none)
    adaptation[13] = 1
    out.append((dict(base, ID=feed_only, NAME="1/4\" Mill, feed only", MODEL="FO4-250", HOLDER_MATERIAL=0),
                geometry_quarter, adaptation, (1, 0, 0), feed_rows))
    return out


def insert(table, columns, rows):
    if not rows:
        return []
    lines = ["insert into %s (%s) values" % (table, ", ".join('"cast"' if c == "CAST" else c for c in columns))]
    for i, row in enumerate(rows):
        lines.append("  (%s)%s" % (", ".join(sql(row[c]) for c in columns), ";" if i == len(rows) - 1 else ","))
    return lines


def main():
    parser = argparse.ArgumentParser(description="Writes the sample tool catalogue as SQL.")
    parser.add_argument("--tools", type=int, default=640, help="number of generated tools")
    tools = make_tools(parser.parse_args().tools) + special_tools()
    out = ["-- Sample tool catalogue written by catalogue/generate.py; do not edit by hand.",
           "set client_encoding = 'UTF8';", ""]
    maker_cols = ["MANUFACTURER", "NAME_JP", "NAME_EN", "URL_JP", "URL_EN", "COMMENT"]
    out += insert("MAKER", maker_cols, [dict(zip(maker_cols, m[:6])) for m in MAKERS])
    work_cols = ["WORKCODE", "NAME_JP", "NAME_EN", "COMMENT"]
    out += insert("WORK", work_cols, [dict(zip(work_cols, (w[0], w[3], w[4], w[5]))) for w in WORKS])
    attr_cols = ["ID", "MANUFACTURER", "NAME", "SERIES", "MODEL", "CODE", "URL", "TYPE", "MATERIAL", "COATING",
                 "COATING_NAME", "COMMENT", "STATUS", "UPDATEDATE", "REGISTDATE", "RELEASEDATE", "HOLDER_NAME",
                 "HOLDER_MATERIAL", "STRUCTURE"]
    out += insert("TOOL_ATTRIBUTE", attr_cols, [t[0] for t in tools])
    param_cols = ["ID", "LENGTH", "SHOLDER_LENGTH", "FLUTE_LENGTH", "DIA", "CRAD", "FLUTE", "TAPER_ANGLE",
                  "TWIST_ANGLE", "RAMPING_ANGLE", "HELICAL_RAD", "NECK_DIA", "NECK_LENGTH", "NECK_TAPERANGLE",
                  "NECK_RAD", "NECK_ANGLE", "SHANK_TYPE", "SHANK_TAPERANGLE", "SHANK_DIA", "SHANK_SHAPE"]
    params = []
    for attribute, g, _, _, _ in tools:
        row = dict(g, ID=attribute["ID"], SHANK_TYPE=1 if g.get("SHANK_TAPERANGLE") is None else 2,
                   SHANK_SHAPE="ストレート" if g["SHANK_DIA"] == g["DIA"] else "h6 ストレート")
        params.append(row)
    out += insert("TOOL_PARAMETER", param_cols, params)
    work_columns = [w[2] for w in WORKS]
    out += insert("TOOL_ADAPTATION", ["ID"] + work_columns,
                  [dict({w[2]: a[w[0]] for w in WORKS}, ID=t[0]["ID"]) for t in tools for a in [t[2]] if a])
    out += insert("TOOL_USEFULLNESS", ["ID", "GENERAL", "CHAMFER", "DEBURRING"],
                  [dict(ID=t[0]["ID"], GENERAL=u[0], CHAMFER=u[1], DEBURRING=u[2]) for t in tools for u in [t[3]] if u])
    cond_cols = ["ID", "TOOL_ID", "WORKCODE", "ADAPTATION", "SPINDLE", "FEED", "FEED_Z", "PITCH", "PITCH_Z", "COMMENT"]
    for code, table, *_ in WORKS:
        out += insert(table, cond_cols, [r for t in tools for r in t[4] if r["WORKCODE"] == code])
    print("\n".join(out))


main()
