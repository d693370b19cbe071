"""The staff that a club can hire. Level 0 of a coach or the agent is a volunteer, who adds nothing."""

from assetkit import check, json_file

COACH_PRICES = [0, 80_000, 300_000, 550_000, 900_000, 1_400_000]
FIELDING_COACH_PRICES = [0, 80_000, 150_000, 275_000, 450_000, 700_000]  # He saves few runs.
AGENT_PRICES = [0, 50_000, 200_000, 600_000, 1_400_000, 2_500_000]
AGENT_BONUS_PER_LEVEL = 10  # per cent of the match fee
ASSISTANT_TOKENS = [0, 10, 20, 30]

PICTURES = {
    "batting": "IMAGE_staff_coach_batting", "bowling": "IMAGE_staff_coach_bowling",
    "fielding": "IMAGE_staff_coach_fielding", "agent": "IMAGE_staff_agent", "assistant": "IMAGE_staff_assistant",
}
NAMES = {
    "batting": ["Club Volunteer", "Sam Pellow", "Kiran Dastur", "Frankie Oduya", "Morgan Thackwell", "Jude Amarasing"],
    "bowling": ["Club Volunteer", "Charlie Brack", "Noor Haldane", "Robin Achterberg", "Dale Montrose", "Amari Quill"],
    "fielding": ["Club Volunteer", "Jo Tippett", "Remy Okafell", "Casey Varma", "Lindsay Roake", "Tai Wennerby"],
    "agent": ["Club Volunteer", "Pat Scrivens", "Devon Larkhill", "Ari Castellane", "Sasha Merriweld", "Blair Goldacre"],
    "assistant": ["Billie", "Jamie", "Rory", "Sunny"],
}


def _members(role, prices, currency="zelto_dollars", first_level=0):
    members = []
    for level, (name, price) in enumerate(zip(NAMES[role], prices), first_level):
        picture = f"{PICTURES[role]}_level{level:02}"
        members.append({
            "level": level, "label": name, "price": price, "currency": currency,
            "asset": f"{picture}.png", "asset_small": f"{picture}_small.png", "asset_help": f"{picture}_help.png",
        })
    return members


json_file("staffData.json", {
    **{role: _members(role, COACH_PRICES) for role in ("batting", "bowling")},
    "fielding": _members("fielding", FIELDING_COACH_PRICES),
    "agent": [{**agent, "bonus": AGENT_BONUS_PER_LEVEL * agent["level"]} for agent in _members("agent", AGENT_PRICES)],
    "assistant": _members("assistant", ASSISTANT_TOKENS, "zelto_tokens", first_level=1),
    "doctor": [],
})


@check
def every_post_can_be_filled(resources):
    catalogue = resources.json("staffData.json")
    for role, picture in PICTURES.items():
        # A saved level is an index into the list.
        levels = list(range(1, 5) if role == "assistant" else range(6))
        if [member["level"] for member in catalogue[role]] != levels:
            yield f"{role} needs exactly the levels {levels}"
        for member in catalogue[role]:
            named = all(member[key] for key in ("label", "asset_small", "asset_help")) and picture in member["asset"]
            priced = member["price"] >= 0 and member["currency"] in ("zelto_tokens", "zelto_dollars")
            if not named or not priced or (role == "agent" and "bonus" not in member):
                yield f'{role} level {member["level"]} is incomplete'
