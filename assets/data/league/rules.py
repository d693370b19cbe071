"""What the game relies on in the league's tables, checked on the finished files."""

import collections
import re

from assetkit import check

REGIONS = {f"region{n}" for n in range(1, 6)}
STYLES = {"Fast_T20", "FastSwing_T20", "Medium_T20", "Slow_T20", "WristSpin_T20", "FingerSpin_T20"}
KIT = ("cap", "torso", "torso_top", "torso_side", "sleeves", "pads", "pants", "pants_side")
COLOURS = ("skin", "hair", "eyeBrows", "facialHair", "moustache", "beard")
PORTRAIT = {"avatarHair": "hair_{}_clr", "avatarNose": "nose_{}_clr", "avatarEyes": "eyes_{}",
            "avatarBeard": "beard_{}_clr", "avatarMoustache": "moustache_{}_clr", "avatarAccessory": "accessory_{}"}
PARAMETERS = {"star_players", "matches_per_team", "finals", "relegation", "overs", "rematch_cost_group",
              "rematch_cost_semi", "rematch_cost_final", "owner_offer"}
STAFF_LEVELS = {"bat_coach_level", "bowl_coach_level", "field_coach_level", "team_agent_level", "team_doctor_level"}
WALLET = {"zelto_tokens", "zelto_dollars", "energy_drinks", "video_rewards_left", "storage_capacity", "replenish_time"}
OFFER_STEPS = {1: 20_000, 2: 50_000, 3: 100_000, 4: 150_000, 5: 250_000}
LABELS = ("batter", "bowler", "allrounder")
SPECIAL_PLAYERS = 3
MOST_TABLE_ROWS = 7
LONGEST_TEAM_NAME = 22


def broken(where, rules):
    """A line for each of {rule: whether it holds} that does not."""
    return (f"{where}: {rule}" for rule, holds in rules.items() if not holds)


def repeated(values):
    return [value for value, count in collections.Counter(values).items() if count > 1]


def are_colours(record, keys):
    return all(re.fullmatch("[0-9A-Fa-f]{6}", record[key]) for key in keys)


@check
def ladder(resources):
    divisions, table = resources.json("divisionData.json"), resources.json("divisionDataParameters.json")
    yield from broken("divisionData.json", {"there are fifteen divisions": len(divisions) == 15})
    overs_below = 0
    for level, division in enumerate(divisions, 1):
        rules = {key: int(value) for key, value in table.get(division["division_id"], {}).items()}
        if rules.keys() != PARAMETERS:
            yield f'divisionDataParameters.json: {division["division_id"]}: the nine parameters are all given'
            continue
        teams, season = len(division["teams"]), (rules["matches_per_team"], rules["finals"], rules["overs"])
        yield from broken(f'divisionData.json: {division["division_id"]}', {
            "its id, level and name follow its place":
                (division["division_id"], int(division["division_level"]), int(division["division_name"]))
                == (f"division_{level:02}", level, 16 - level),
            "its image ends in two digits": re.search(r"\d\d$", division["division_image"]),
            "an innings has 5, 10 or 20 overs, and no fewer than below":
                rules["overs"] in (5, 10, 20) and rules["overs"] >= overs_below,
            "the first season is three short matches and a final": level > 1 or (teams, *season) == (1, 3, 1, 5),
            "semi-final and relegation places lie apart": level == 1 or (teams >= 5 and rules["finals"] == 2),
            "the table fits the screen": teams + 1 <= MOST_TABLE_ROWS,
            "only the lowest two divisions relegate nobody": rules["relegation"] == int(level > 2),
        })
        overs_below = rules["overs"]


@check
def teams(resources):
    league = resources.json("teamData.json")["team"]
    placed = [team for division in resources.json("divisionData.json") for team in division["teams"]]
    yield from broken("teamData.json", {
        "every team but the floating one plays in exactly one division":
            sorted(placed + ["000"]) == sorted(team["id"] for team in league) and not repeated(placed),
        "team names are unique": not repeated(team["name"] for team in league),
        "all squads have one length": len({len(team["players"]) for team in league}) == 1,
    })
    for team in league:
        squad = team["players"]
        yield from broken(f'teamData.json: {team["name"]}', {
            "it has a region unless it is the floating team": (team["region"] in REGIONS) == (team["id"] != "000"),
            "its name is in capitals": team["name"] and team["name"] == team["name"].upper(),
            "its name fits a table row": len(f'{team["name"]} {team["nickname"]}') <= LONGEST_TEAM_NAME,
            "its kit is all colours": are_colours(team, KIT),
            "coaches are 0 to 5": all(0 <= int(team[key]) <= 5 for key in ("coachBat", "coachBowl", "coachField")),
            "it has at least eleven players": len(squad) >= 11,
            "bat orders follow the squad": [int(p["batOrder"]) for p in squad] == list(range(1, len(squad) + 1)),
            "nobody is captain yet": all(player.get("captain", "false") == "false" for player in squad),
        })


@check
def cricketers(resources):
    everyone = [player for team in resources.json("teamData.json")["team"] for player in team["players"]]
    everyone += [*resources.json("starPlayerData.json")["players"], resources.json("userData.json")["captain"]]
    yield from (f"two players have the id {twin}" for twin in repeated(player["id"] for player in everyone))
    for player in everyone:
        yield from broken(f'player {player["id"]}', {
            "skills are 1 to 10": all(1 <= int(player[key]) <= 10 for key in ("skillBat", "skillBowl", "skillField")),
            "his hands and style are known":
                {player["batHand"], player["bowlHand"]} <= {"left", "right"} and player["bowlStyle"] in STYLES,
            "his colours are colours": are_colours(player, COLOURS),
        })
    parts = {"avatar_" + part.format(player[key]) for player in everyone for key, part in PORTRAIT.items()}
    yield from (f'no picture "{part}.png"' for part in sorted(parts) if not resources.has("picture", part))


@check
def stars(resources):
    market, table = resources.json("starPlayerData.json")["players"], resources.json("divisionDataParameters.json")
    priced = [star for star in market if int(star["price"])]
    wanted = sum(len(division["teams"]) * int(table[division["division_id"]]["star_players"])
                 for division in resources.json("divisionData.json"))
    supply = collections.Counter((int(star["agent"]), star["label"]) for star in priced)
    yield from broken("starPlayerData.json", {
        "dex-marlo is for sale at agent level 1": any((s["id"], s["agent"]) == ("dex-marlo", "1") for s in priced),
        "there are enough stars for every team": len(priced) >= wanted + SPECIAL_PLAYERS,
        "each level has several of each kind": all(supply[n, label] >= 3 for n in OFFER_STEPS for label in LABELS),
        "some stars have no price": len(priced) < len(market),
    })
    for star in market:
        price, step = int(star["price"]), OFFER_STEPS.get(int(star["agent"]))
        yield from broken(f'starPlayerData.json: {star["id"]}', {
            "his agent level and label are known": step and star["label"] in LABELS,
            "his price is three or more whole steps": not price or (step and price % step == 0 and price >= 3 * step),
            "he has no bat order": star["batOrder"] == "0",
        })


@check
def new_game(resources):
    user, lowest = resources.json("userData.json"), resources.json("divisionData.json")[0]
    captain, staff = user["captain"], user["staff"]
    yield from broken("userData.json", {
        "it names the user and a team": user["user_id"] == "user_1" and user["team_id"],
        "no season has been played": user["season_stats"] == [],
        "it starts in the lowest division":
            (user["current_division_id"], user["current_division_logo"], user["current_division_level"])
            == (lowest["division_id"], lowest["division_image"], "1"),
        "the captain is new": (captain["batOrder"], captain["captain"], captain["bat"]) == ("0", "true", "2"),
        "the wallet is whole": WALLET <= user["currency"].keys(),
        "every staff level is given": STAFF_LEVELS <= staff.keys(),
        "exactly one assistant is selected": [a["selected"] for a in staff["assistants"]].count("true") == 1,
    })
