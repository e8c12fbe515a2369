/*
 * Builds the advert windows of the title screen and ties them to the objects that run them.
 * BuildAdvertWindows adds the manager and hands it the local advert as its service. It then stores
 * the root of each notice in the manager, while the buttons of those notices call back into it.
 */
#include "content/frontend/title_parts.h"
#include "content/maps/map_picture.h"
#include "content/maps/map_plan.h"
#include "content/ui/notices.h"
#include "engine/ui/picture.h"
#include "frontend/ads/ads_cooldown.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/ads/local_ads.h"
#include "frontend/line.h"

namespace content {
namespace {

LocalAds& BuildLocalAdvert(const TitleScreen& screen) {
    auto& service = screen.logic.Add<LocalAds>();
    const ui::Modal window = ui::Dialog(screen.notices, "Advert", Line::Advert, 800);
    window.root.Tint(kBlack.WithAlpha(0.9f));
    window.header.Button(Line::Skip, service, &LocalAds::Skip).Named("Skip").Size(150, 38);
    window.body.Image(MapPicture(kMapNames[0])).Height(400).Get<Picture>().fit = Picture::Fit::Cover;
    window.body.Text(Line::AdvertText).FontSize(22).Bold().Aligned(Align::Center);
    // The bar and the root are the service's handles on its window, so both must be set before it
    // has an advert to show.
    service.progress = window.body.Bar("Progress", ui::kAccent);
    service.panel = window.root;
    return service;
}

}  // namespace

void BuildAdvertWindows(const TitleScreen& screen) {
    screen.logic.Add<AdsCooldown>();
    auto& ads = screen.logic.Add<AdsManager>();
    ads.service = BuildLocalAdvert(screen);

    // Kept apart from the trial notices, which are built undimmed and share it.
    ads.sureWin = ui::AddDimmer(screen.notices, "AdvertDimmer");
    const auto notice = [&](const char* name, Line text) {
        return ui::AddUndimmedNotice(screen.notices, name, Line::Advert, text);
    };
    // DisableAdsUI answers this offer and both of its outcomes, so a change to it touches three
    // windows.
    ads.adsRemind = notice("TrialOffer", Line::TrialOffer)
                        .Answer(Line::Cancel, ads, &AdsManager::DisableAdsUI)
                        .Answer(Line::Watch, ads, &AdsManager::StartAds, true)
                        .root;
    ads.adsFinished =
        notice("TrialGranted", Line::TrialGranted).Answer(Line::Ok, ads, &AdsManager::DisableAdsUI, true).root;
    ads.adsFailed =
        notice("AdvertFailed", Line::AdvertFailed).Answer(Line::Ok, ads, &AdsManager::DisableAdsUI, true).root;

    // The experience offer has its own methods and fields, and no notice of failure. Claim, the
    // one answer to ExpEarned, leads to AddExp.
    ads.expAds_Remind = ui::AddNotice(screen.notices, "ExpOffer", Line::Advert, Line::ExpOffer)
                            .Answer(Line::No, ads, &AdsManager::DisableExpAdsUI)
                            .Answer(Line::Watch, ads, &AdsManager::StartExpAds, true)
                            .root;
    ads.expAds_Finished = ui::AddNotice(screen.notices, "ExpEarned", Line::Advert, Line::ExpEarned)
                              .Answer(Line::Claim, ads, &AdsManager::AddExp, true)
                              .root;
}

}  // namespace content
