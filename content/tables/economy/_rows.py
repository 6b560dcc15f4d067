"""Short ways to write the rows that many features share. A list of rewards is one text with blanks."""

from _goals import GOALS


def task(out, key, kind, tracking, target, rewards="", points=0):
    out.add("TaskData", ID=key, Type=kind, TaskTrackingID=tracking, Target=[target], Ap=points,
            ChestReward=rewards.split(), ToTarget=GOALS[tracking].go_to)


def chests(out, key, steps):
    """`key` holds a {} for the chest's number; `steps` are (points needed, rewards)."""
    for number, (points, rewards) in enumerate(steps, 1):
        out.add("TaskData", ID=key.format(number), Type="Chest", Target=[number], Ap=points, ChestReward=rewards.split())


def sign_in_days(out, key, kind, days):
    for day, rewards in enumerate(days, 1):
        out.add("TaskData", ID=key.format(day), Type=kind, Target=[1], ChestReward=rewards.split())


def pack(out, key, kind, name, price, rewards, cycle="once", limit=1, value=0, **columns):
    """`value` is the badge on the pack: what it holds, in percent of its price."""
    out.add("ShopData", ID=key, Type=kind, Info=name, Array=len(out.rows("ShopData")) + 1, IsShow=1, Price=price,
            OriginalPrice=round(price * max(value, 100) / 100, 2), Discount_UI=value, Reward=rewards.split(),
            LimitCycle=cycle, BuyLimit=limit, **columns)


def prize(out, pool, reward, weight, **columns):
    bonus, _, amount = reward.rpartition("_")
    out.add("LotteryData", LotteryID=pool, Bonus=bonus, Amount1=int(amount), Amount2=int(amount), Weight=weight, **columns)


def lanes(free, paid, deluxe):
    return dict(FundBonus=free, VipBonus2=paid, VipBonus3=deluxe)


def in_turn(choices, step):
    """The choice for a step counted from 1, going round and round."""
    return choices[(step - 1) % len(choices)]
