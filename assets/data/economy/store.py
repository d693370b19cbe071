"""The store's bundles and the cut-price offers on them."""

from assetkit import check, json_file

DOLLARS_PER_TOKEN = 5_000
# Token bundles stay on sale up to a balance of 999, and the wallet holds 3,000.
LARGEST_TOKEN_BUNDLE = 2_001

TOKEN_BUNDLES = [("Pocketful", 50), ("Pouch", 120), ("Kit Bag", 300), ("Locker", 800), ("Trophy Room", 2_000)]
# Label, price in tokens, and the percentage on top of the plain rate.
DOLLAR_BUNDLES = [("Tea Money", 10, 0), ("Gate Takings", 40, 10), ("Shirt Sponsor", 100, 20), ("TV Deal", 250, 30)]

# Title, the bundle on offer, from which division upwards, below which balance, and the pitch.
OFFERS = [
    ("Opening Stand", 120, 13, 10, "Get your innings going with a pouch of tokens at a one-off price."),
    ("Middle Order", 300, 9, 20, "The bowling gets quicker from here. Fill a kit bag with tokens for less."),
    ("Final Push", 800, 4, 30, "The top is in sight. Stock a whole locker with tokens for the run-in."),
]


def product(quantity):
    return f"tokens_{quantity}"


def _tile(kind, number, label, quantity):
    return {
        "quantity": quantity, "label": label, "asset": f"ITEM_{kind}_{number:02}.png",
        "panel": f"PANEL_buy_{kind}.png", "button": f"BTN_buy_{kind}.png",
    }


json_file("currencyData.json", {
    "zelto_tokens": {
        "currency_exchange_type": "real_world_currency", "currency_exchange_rate": 1,
        "bundles": [
            {"iap": product(quantity), **_tile("tokens", number, label, quantity)}
            for number, (label, quantity) in enumerate(TOKEN_BUNDLES, 1)
        ],
    },
    "zelto_dollars": {
        "currency_exchange_type": "zelto_tokens", "currency_exchange_rate": DOLLARS_PER_TOKEN,
        "bundles": [
            {"price": price, **_tile("dollars", number, label, price * DOLLARS_PER_TOKEN * (100 + extra) // 100)}
            for number, (label, price, extra) in enumerate(DOLLAR_BUNDLES, 1)
        ],
    },
    "energy_system": {"minutes_per_token": 2, "local_notification_delay_minutes": 30},
})

json_file("upsellData.json", [
    {
        "title": title, "label": "TITLE_upsell_offer.png", "panel": "PANEL_upsell.png", "description": pitch,
        "confirm_title": "Pass up this offer?", "confirm_desc": "It will not be made again.",
        "product_id": f"offer_{product(quantity)}", "sibling_bundle_id": product(quantity),
        "division_threshold": division, "zelto_token_threshold": balance,
    }
    for title, quantity, division, balance, pitch in OFFERS
])


@check
def store_is_stocked(resources):
    table = resources.json("currencyData.json")
    tokens, dollars = (table[currency]["bundles"] for currency in ("zelto_tokens", "zelto_dollars"))
    if len(tokens) < 1 or len(dollars) < 2:
        yield "the shortfall popup needs one token bundle and two dollar bundles"
    if table["zelto_dollars"]["currency_exchange_rate"] <= 0:
        yield "the dollar rate must be above 0"
    for bundles, price in ((tokens, "iap"), (dollars, "price")):
        for bundle in bundles:
            for key in (price, "quantity", "label", "asset", "panel", "button"):
                if not bundle.get(key):
                    yield f'bundle "{bundle.get("label")}" has no {key}'
    for bundle in tokens:
        if bundle["quantity"] > LARGEST_TOKEN_BUNDLE:
            yield f'{bundle["iap"]} could overflow the wallet'


@check
def offers_sell_known_bundles(resources):
    products = {bundle["iap"] for bundle in resources.json("currencyData.json")["zelto_tokens"]["bundles"]}
    offers = resources.json("upsellData.json")
    for key in ("title", "product_id"):
        if len({offer[key] for offer in offers} - products) != len(offers):
            yield f"every offer needs a {key} of its own"
    for offer in offers:
        if len(offer) != 10 or "" in offer.values():
            yield f'offer "{offer["title"]}" is incomplete'
        if offer["sibling_bundle_id"] not in products:
            yield f'offer "{offer["title"]}" sells no token bundle'
