"""The columns that campaign and endless waves share."""

from _balance import BOSS_ESCORT, BOSS_WAVE_COINS, WAVE_COINS, WAVE_SECONDS


def wave(minions, count, leaders=(), has_offers=True):
    """About `count` minions arrive evenly. `leaders` are bosses or a wall."""
    batches = max(1, round(count * (BOSS_ESCORT if leaders else 1) / len(minions)))
    row = dict(Group=[f"{enemy.id}_1" for enemy in (*minions, *leaders)], CreatTimes=batches, BossCreatTimes=1,
               CreatSpeedScale=round(max(batches, 4) / WAVE_SECONDS, 2), IsBossWave=int(bool(leaders)),
               Coin=BOSS_WAVE_COINS if leaders else WAVE_COINS)
    return row | dict(AdChance=[70, 20, 10], StartAdChance=15) if has_offers else row


def take(items, start, count):
    """`count` items from `start` on, going round."""
    return [items[(start + step) % len(items)] for step in range(min(count, len(items)))]
