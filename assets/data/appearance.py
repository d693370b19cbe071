"""appearanceData.json: the avatar editor's options, and the odds of each when a face is drawn at random."""

from art.people.common import HAIR_COLOURS, SKIN_TONES
from assetkit import check, json_file


def options(rows):
    """Rows are (id, value, how many of the possible draws pick it)."""
    result, low = [], 0
    for option_id, value, draws in rows:
        result.append({"id": str(option_id), "asset_value": value, "rand_range_low": low, "rand_range_high": low + draws - 1})
        low += draws
    return result


def colours(values, draws):
    return options(zip(range(1, len(values) + 1), values, draws, strict=True))


def styles(pattern, draws_by_index):
    assert sum(draws_by_index.values()) == 100
    return options((index, f"IMAGE_avatar_feature_{pattern % index if index else 'none'}.png", draws)
                   for index, draws in draws_by_index.items())


EVEN = dict(zip(range(1, 7), (17, 17, 17, 17, 16, 16)))

json_file("appearanceData.json", {
    "skin_tones": colours(SKIN_TONES, EVEN.values()),
    # Darker skins draw from only the first 25 or 45 of these 90.
    "color_options": colours(HAIR_COLOURS, (16, 18, 11, 10, 10, 15, 7, 3)),
    "hair_styles": styles("hair_%d_clr", {1: 8, 2: 24, 3: 24, 4: 16, 5: 13, 6: 15}),
    "nose_styles": styles("nose_%d", EVEN),
    "eye_styles": styles("eyes_%d", EVEN),
    "moustache_styles": styles("moustache_%d_clr", {1: 55, 2: 10, 3: 15, 4: 8, 5: 7, 6: 5}),
    "beard_styles": styles("beard_%d_clr", {1: 40, 2: 22, 3: 10, 4: 16, 5: 7, 6: 5}),
    "accessory_styles": styles("accessory_%d", {0: 65, 5: 7, 6: 7, 7: 7, 8: 8, 9: 6}),
})


@check
def every_draw_picks_an_option(resources):
    for feature, choices in resources.json("appearanceData.json").items():
        draws = [draw for choice in choices for draw in range(choice["rand_range_low"], choice["rand_range_high"] + 1)]
        if draws != list(range(90 if feature == "color_options" else 100)):
            yield f"the bands of {feature} leave a gap or overlap"
        if feature.endswith("_styles") and len(choices) > 6:
            yield f"the editor has room for only six {feature}"
