"""The currency bar and the bottom navigation bar."""

from art import kit
from art.widgets.strips import foot_strip, top_strip
from assetkit.layout import button, label, pt, screen, sprite

BAR_Y = 80


def balance(bar, value, icon, x, width):
    """Reward flights land on the icon, at `x`."""
    return sprite(bar, pt(x, BAR_Y),
        sprite(f"{bar}_icon", (0, 0.5), image=icon),
        label(value, pt(width - 20, 41), "0", "body3", anchor="right"),
        art=kit.pill(width, 82), anchor="left")


screen("currency_hud",
    top_strip("PANEL_bar", 154),
    balance("HUD_energy_drinks_summary_bar", "Energy_Summary", "HUD_energy_drink", 66, 150),
    balance("HUD_cash_summary_bar", "Cash_Summary", "HUD_cash", 284, 320),
    balance("HUD_token_summary_bar", "Token_Summary", "HUD_token", 666, 186),
    button("BTN_store", pt(936, BAR_Y), art=kit.round_button("cart", 120, "gold"), to="currency_buy_screen"),
    button("BTN_settings", pt(1070, BAR_Y), art=kit.round_button("gear", 120), to="settings_screen"))


def slot(name, place, icon, words, to, *children):
    def tile(style):
        return kit.svg(256, 156, kit.button_shape(0, 0, 256, 156, style), kit.icon_shape(icon, 128, 50, 68))

    return button(name, pt(576 + (place - 1.5) * 272, 1964),
        label(f"{name}_label", pt(128, 109), words, "title5"), *children,
        art={"": tile("dark"), "_pressed": tile("blue")}, to=to)


achieved = kit.svg(64, 64, kit.circle(32, 32, 28, kit.DANGER, **kit.outline(5, kit.WHITE)),
                   kit.text(32, 32, "!", 42, face="plain"))

# The two slots that stay during recruitment are in the middle.
screen("bottom_hud",
    foot_strip("PANEL_bar", 184),
    slot("BTN_ranks", 0, "podium", "Ranks", "rankings_summary_layer"),
    slot("BTN_team", 1, "shirt", "Team", "manage_team"),
    slot("BTN_you", 2, "person", "Captain", "captain_home_layer"),
    slot("BTN_goals", 3, "star", "Goals", "goals_layer", sprite("ICON_goals_achieved", pt(226, 20), art=achieved)))
