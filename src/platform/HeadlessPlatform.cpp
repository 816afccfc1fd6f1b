#include "platform/HeadlessPlatform.h"

#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/TtfFontRasterizer.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/MemoryPreferences.h"
#include "platform/headless/NullDisplay.h"
#include "platform/headless/RecordingBrowser.h"
#include "platform/headless/SilentAudio.h"
#include "platform/headless/VirtualClocks.h"

namespace quill {

// Members are initialised in the order the header declares them, not the order written here;
// _frameClock must stay declared before _calendar, which is built from it.
HeadlessPlatform::HeadlessPlatform(const HeadlessSettings& settings, Log& log)
    : _window(std::make_unique<HeadlessWindow>()),
      _display(std::make_unique<NullDisplay>(settings.drawableSize)),
      _frameClock(std::make_unique<VirtualFrameClock>(settings.frameStep)),
      _calendar(std::make_unique<VirtualCalendar>(settings.calendarStart, *_frameClock)),
      _audio(std::make_unique<SilentAudio>(log)),
      // Text is laid out with the real font even without a screen, so that sizes and wrapping match.
      _fonts(std::make_unique<TtfFontRasterizer>(
          settings.fontFile.empty() ? settings.contentDirectory / "fonts" / "Quicksand-Bold.ttf"
                                    : settings.fontFile)),
      _images(std::make_unique<SdlImageCodec>()), _preferences(std::make_unique<MemoryPreferences>()),
      _browser(std::make_unique<RecordingBrowser>()) {}

// Kept out of the header because unique_ptr needs the complete types to delete them.
HeadlessPlatform::~HeadlessPlatform() = default;

PlatformPorts HeadlessPlatform::Ports() {
    return PlatformPorts{
        *_window, *_display, *_frameClock, *_calendar,
        *_audio,  *_fonts,   *_images,     _preferencesPort != nullptr ? *_preferencesPort : *_preferences,
        *_browser};
}

} // namespace quill
