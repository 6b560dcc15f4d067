"""The Lantern Festival (holiday 1) and the Grand Arena (holiday 2). Their dates are in rules/events.json.

In rewards, {draw}, {store}, {duel} and {stamp} stand for the holiday's currencies, {king} and {skin} for its prizes.
"""

from _rows import chests, in_turn, lanes, pack, prize, sign_in_days, task

TASK_DAYS = 14

# Three tasks open each day. All count from the holiday's first day, so a target is so much for each day gone by.
TASKS = [
    [("LoginByDay", 1)],
    [("PlayChapter", 3), ("AllKill", 300), ("ExertsStamina", 30), ("SyntheticHero2S", 10)],
    [("{holiday}Lottery", 5), ("{holiday}PassAdventure", 1), ("{holiday}UseFirecracker", 30)],
]
TASK_CHESTS = [(30, "{draw}_2 Gem_50"), (120, "{draw}_3 {duel}_2"), (210, "{draw}_5 GearCoupon_3"),
               (300, "{draw}_5 {skin}_5"), (420, "{draw}_10 {frame}")]
SIGN_IN = ["{draw}_3", "{duel}_2", "{store}_100", "{draw}_3", "Gem_150", "{duel}_3", "{draw}_5 {skin}_5 Gem_200"]
MILESTONES = [(10, "{store}_100"), (30, "KingCoupon_3"), (60, "{skin}_5"), (100, "Kingfragment_{king}_10"), (200, "King_{king}_1")]

PASS_STAMPS = range(30, 601, 30)
PASS = [("{store}_40", "{draw}_3", "{draw}_8"), ("Gem_30", "Gem_200", "Gem_600"), ("{duel}_1", "{store}_200", "Kingfragment_{king}_4"),
        ("{draw}_1", "{skin}_3", "{skin}_8")]

# reward, cost, limit, when the limit is renewed
STORE = [
    ("{skin}_5", 300, 8, ""), ("Kingfragment_{king}_2", 200, 10, ""), ("StickerPack0_1", 250, 2, "weekly"),
    ("KingCoupon_1", 60, 5, "weekly"), ("GearCoupon_1", 45, 5, "weekly"), ("HeroSplinter_4_10", 80, 5, "weekly"),
    ("HeroSplinter_3_10", 45, 2, "daily"), ("CastleStone_5", 35, 2, "daily"), ("Coin_500", 15, 0, ""),
]

# reward, weight, times it can be won, frame. The first is the grand prize, certain by the hundredth draw.
LANTERNS = [("King_{king}_1", 3, 3, 4), ("Kingfragment_{king}_2", 77, 30, 4), ("KingSplinter_4_5", 220, 100, 4),
            ("{store}_25", 580, 9999, 3), ("{duel}_1", 120, 50, 3)]
WHEEL = [
    ("King_{king}_1", 3, 3, 4), ("{store}_20", 250, 9999, 1), ("HeroSplinter_2_15", 70, 60, 2), ("{duel}_1", 90, 50, 3),
    ("Coin_1500", 90, 200, 1), ("Kingfragment_{king}_2", 50, 30, 4), ("WallStone_25", 70, 60, 1), ("Gem_60", 40, 30, 3),
    ("{store}_80", 60, 100, 3), ("KingSplinter_4_5", 70, 60, 4), ("GearCoupon_1", 45, 30, 3), ("HeroSplinter_3_12", 55, 40, 3),
    ("{skin}_2", 17, 10, 4), ("CastleStone_6", 45, 40, 2), ("KingCoupon_1", 30, 20, 4), ("StickerPack2_1", 15, 10, 2),
]

BUNDLES = [(0.99, "{draw}_10 Gem_200"), (6.99, "{draw}_30 {store}_300 Gem_700"), (19.99, "{draw}_80 {skin}_20 Gem_2000")]
DAILY_PACKS = [("Day Ticket", 0.99, "{draw}_3 {duel}_1 Gem_60"), ("Front Row Seat", 4.99, "{draw}_14 {duel}_3 Gem_300")]
ARENA_LADDER = [(0, "{draw}_1 Gem_20"), (0.99, "{draw}_5 Gem_100"), (0, "{store}_100 {duel}_1"), (4.99, "{draw}_20 Gem_500"),
                (0, "{draw}_3 {skin}_2"), (9.99, "{draw}_40 Gem_1000"), (0, "Kingfragment_{king}_5 {store}_300")]


class Holiday:
    def __init__(self, out, number, king, skin, frame):
        self.out, self.name = out, f"Holiday{number}"
        self.words = dict(holiday=self.name, draw=f"{self.name}Currency1", store=f"{self.name}Currency2",
                          duel=f"{self.name}Currency3", stamp=f"{self.name}PassPts", king=king, skin=f"CastleSkin_{skin}",
                          frame=f"HeadFrame_{frame}")

    def fill(self, text):
        return text.format(**self.words)

    def steps(self, steps):
        return [(points, self.fill(rewards)) for points, rewards in steps]

    def add_tasks(self):
        for day in range(1, TASK_DAYS + 1):
            for place, choices in enumerate(TASKS, 1):
                goal, per_day = in_turn(choices, day)
                rewards = self.fill(("{duel}_1" if place == 1 else "{draw}_2") + " {stamp}_15")
                task(self.out, f"{self.name}DailyTask_{day}_{place}", self.name, self.fill(goal), per_day * day, rewards, points=10)
        task(self.out, f"{self.name}DailyTask_1_4", self.name, f"{self.name}BuyGiftPack", 1, self.fill("{draw}_3 {stamp}_15"), points=10)
        chests(self.out, self.name + "DailyChest{}", self.steps(TASK_CHESTS))
        sign_in_days(self.out, self.name + "SignIn_{}", f"{self.name}SignIn", map(self.fill, SIGN_IN))

    def add_draw(self, prizes):
        total = sum(weight for _, weight, _, _ in prizes)
        for place, (reward, weight, times, frame) in enumerate(prizes):
            is_grand = place == 0
            prize(self.out, f"{self.name}Lottery", self.fill(reward), weight, MaxDraw=times, RareC=frame,
                  Limit="100" if is_grand else "", Probability=[weight / total, int(is_grand)])
        chests(self.out, self.name + "LotteryMilestone{}", self.steps(MILESTONES))

    def add_pass(self):
        for step, stamps in enumerate(PASS_STAMPS, 1):
            self.out.add(f"{self.name}FundData", ID=str(stamps), **lanes(*map(self.fill, in_turn(PASS, step))))

    def add_store(self, group):
        for place, (reward, cost, limit, cycle) in enumerate(STORE, 1):
            self.out.add("StoreData", ID=f"{group}_{place}", Type=self.name, Array=place, Reward=self.fill(reward),
                         Expend=self.fill(f"{{store}}_{cost}"), BuyLimit=limit, Limit=cycle, FreeLimit=["0", "0", "0"])

    def add_packs(self, bundle_group, daily_group, bundle_names):
        kind = f"{self.name}GiftPack"
        for number, (name, (price, rewards)) in enumerate(zip(bundle_names, BUNDLES), 1):
            pack(self.out, f"{bundle_group}_{number}", kind, name, price, self.fill(rewards), value=500)
        pack(self.out, f"{daily_group}_1", kind, "Daily Treat", 0, self.fill("{draw}_1 {store}_10"), "daily", 2, AdLimit=2)
        for number, (name, price, rewards) in enumerate(DAILY_PACKS, 2):
            pack(self.out, f"{daily_group}_{number}", kind, name, price, self.fill(rewards), "daily", value=300)
        pack(self.out, f"{daily_group}_4", kind, "Merchant's Stock", 9.99, self.fill("{draw}_20"), "unlimited", 0, value=200)


def tables(out):
    festival = Holiday(out, 1, king="11004", skin="Lantern", frame="HeadFrame20002")
    festival.add_draw(LANTERNS)
    festival.add_store(8001)
    festival.add_packs(6001, 6002, ["Lantern Bundle", "Parade Bundle", "Emperor's Bundle"])

    arena = Holiday(out, 2, king="11005", skin="Arena", frame="HeadFrame20003")
    arena.add_draw(WHEEL)
    arena.add_store(8011)
    arena.add_packs(6003, 6004, ["Challenger Bundle", "Gladiator Bundle", "Champion Bundle"])
    for step, (price, rewards) in enumerate(ARENA_LADDER, 1):
        pack(out, f"6005_{step}", f"Holiday2GiftPack_{step}", f"Arena Round {step}", price, arena.fill(rewards))

    for holiday in (festival, arena):
        holiday.add_tasks()
        holiday.add_pass()
