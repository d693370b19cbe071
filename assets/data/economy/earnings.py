"""What playing pays, what coming back pays, and what the captain's skills cost.

A season pays 7 to 9 match fees, which buys a star or a coach of the level that the division calls for. A fair
batsman earns 2 to 8 tokens a match in sixes, enough to master all three skills in about twenty seasons.
"""

from assetkit import check, json_file

TOKENS, DOLLARS = "zelto_tokens", "zelto_dollars"

FEE_PER_LEVEL = 20_000
# Tokens for reaching skill 2, 3 and so on.
SKILL_PRICES = [5, 8, 12, 16, 22, 30, 40, 52, 65]
TRACK_DAYS = 30

json_file("rewardsSummary.json", {
    "appearance_fee": {"value": FEE_PER_LEVEL, "animation": "match_fee_anim", "currency": DOLLARS},
    "win_bonus": {"value": 0, "animation": "win_bonus_anim", "currency": DOLLARS},  # the agent sets the amount
    "sixes_bonus": {"value": 1, "sixes_hit": 3, "animation": "sixes_bonus_anim", "currency": TOKENS},
    "centuries": {"value": 3, "centuries_scored": 1, "animation": "centuries_bonus_anim", "currency": TOKENS},
})

json_file("skillPoints.json", {
    "max_skill": len(SKILL_PRICES) + 1, **{str(level): price for level, price in enumerate(SKILL_PRICES, 2)},
})


def _daily_bonus(day):
    """Dollars that grow by the day, with tokens on every third and a purse of them at the end of each week."""
    if day == 0:
        return DOLLARS, 10_000  # the consolation for a missed day
    if day == TRACK_DAYS:
        return TOKENS, 100
    if day % 7 == 0:
        return TOKENS, 15 + 10 * (day // 7)
    if day % 3 == 0:
        return TOKENS, 7 + day // 3
    return DOLLARS, 40_000 + 10_000 * day


json_file("dailyBonusData.json", {
    "daily": [dict(zip(("day", "type", "reward"), (day, *_daily_bonus(day)))) for day in range(TRACK_DAYS + 1)],
    "once": [],
})


@check
def matches_pay_what_the_screen_shows(resources):
    rules = resources.json("rewardsSummary.json")
    for part, currency in dict(appearance_fee=DOLLARS, win_bonus=DOLLARS, sixes_bonus=TOKENS, centuries=TOKENS).items():
        if rules[part]["currency"] != currency or not rules[part]["animation"] or rules[part]["value"] < 0:
            yield f"{part} needs an animation and a value in {currency}"
    if min(rules["appearance_fee"]["value"], rules["sixes_bonus"]["sixes_hit"], rules["centuries"]["centuries_scored"]) < 1:
        yield "the fee and both bonus steps must be above 0"
    if rules["centuries"]["value"] > 8:
        yield "one icon flies for each token of a century, so keep them few"


@check
def every_skill_level_has_a_price(resources):
    prices = resources.json("skillPoints.json")
    if prices["max_skill"] != 10 or any(prices.get(str(level), 0) <= 0 for level in range(2, 11)):
        yield "skills 2 to 10 each need a price"


@check
def every_day_pays(resources):
    bonuses = resources.json("dailyBonusData.json")["daily"]
    if [bonus["day"] for bonus in bonuses] != list(range(TRACK_DAYS + 1)):
        yield f"the daily bonuses must be days 0 to {TRACK_DAYS}"
    for bonus in bonuses:
        if bonus["type"] not in (TOKENS, DOLLARS) or bonus["reward"] <= 0:
            yield f'day {bonus["day"]} must pay tokens or dollars'
