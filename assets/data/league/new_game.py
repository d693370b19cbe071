"""The profile with which a new game starts."""

from assetkit import json_file
from data.league import players
from data.league.ladder import DIVISIONS
from data.league.teams import FLOATING_ID

# Bat order 0 tells the game that he has not joined a team yet.
CAPTAIN = {
    "id": "user-captain", "captain": True, "batOrder": 0, **players.names("Alex", "Skipper"), "batHand": "right",
    "bowlHand": "right", "bowlStyle": "Medium_T20", "bat": 2, "skillBat": 3, "skillBowl": 2, "skillField": 2,
    **players.colouring("CC8D66", "1E1614"), "avatarHair": 3, "avatarNose": 1, "avatarEyes": 1, "avatarBeard": 1,
    "avatarMoustache": 1, "avatarAccessory": 0,
}

json_file("userData.json", players.as_saved({
    "user_id": "user_1",
    "team_id": FLOATING_ID,  # Until the player picks his team.
    "current_division_id": DIVISIONS[0].id,
    "current_division_logo": DIVISIONS[0].image,
    "current_division_level": DIVISIONS[0].level,
    "captain": CAPTAIN,
    "season_stats": [],
    "currency": {
        "zelto_tokens": 25, "zelto_dollars": 50_000, "energy_drinks": 10, "storage_capacity": 10, "replenish_time": 5,
        "video_rewards_left": 5,
    },
    "staff": {
        "bat_coach_level": 0, "bowl_coach_level": 0, "field_coach_level": 0, "team_agent_level": 1,
        "team_doctor_level": 0, "assistants": [{"level": 1, "selected": True}],
    },
}))
