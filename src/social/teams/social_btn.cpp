/*
 * Switches a tab button between its chosen and unchosen looks, skipping whichever parts are not
 * assigned.
 */
#include "social/teams/social_btn.h"

COMPONENT_FIELDS(SocialBtn, tab, btnComponent, imgIcon, txtBtn, spriteDis, spriteSelect);

void SocialBtn::Awake() {
    // Remembered here because OnSelect sets the label's outline to zero and OnDis needs the
    // original width to restore it.
    if (txtBtn) outlineWidth = txtBtn->outlineWidth;
}

void SocialBtn::OnSelect(Color textColor) {
    if (btnComponent && spriteSelect) {
        if (const Ref<Image> image = btnComponent->GetComponent<Image>()) image->sprite = spriteSelect;
    }
    if (!txtBtn) return;
    txtBtn->color = textColor;
    txtBtn->outlineWidth = 0;
}

void SocialBtn::OnDis(Color textColor) {
    if (btnComponent && spriteDis) {
        if (const Ref<Image> image = btnComponent->GetComponent<Image>()) image->sprite = spriteDis;
    }
    if (!txtBtn) return;
    txtBtn->color = textColor;
    if (outlineWidth >= 0) txtBtn->outlineWidth = outlineWidth;
}
