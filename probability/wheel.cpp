#include "probability/wheel.h"

#include <cstdint>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"

namespace probability {
namespace {

using kit::InlineAt;
using kit::InlineColour;
using kit::InlineColumn;

// The scrolling list of fields: window columns 20-59, rows 6-18.
constexpr kit::PanelPlace kFieldList{20, 6, 40, 13};

void NewLine() {
  platform::Screen().Put('\r');
  platform::Screen().Put('\n');
}

int ReadFieldSize(int remaining) {
  const int row = platform::Screen().CursorRow();
  int32_t size = 0;
  do {
    kit::ReadSignedField(20, row, 3, ' ', size);
  } while (size < 1 || size > remaining);
  return size;
}

}  // namespace

int FindField(const Wheel& wheel, int sector) {
  int lo = 1, hi = wheel.Fields();
  for (;;) {
    const int mid = (lo + hi) / 2;
    if (sector < wheel.FirstSector(mid))
      hi = mid - 1;
    else if (wheel.lastSector[mid - 1] < sector)
      lo = mid + 1;
    else
      return mid;
  }
}

int SpinWheel(const Wheel& wheel) {
  return FindField(wheel, platform::Random(wheel.sectors) + 1);
}

std::optional<Wheel> EnterWheel(int headerTrailingBlanks) {
  kit::Write(kit::InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(kit::kChoosePrompt);
  kit::Write(InlineAt(3, 4), "Anzahl der Sektoren (2..1000):", InlineColour(kit::kLightCyan));
  int16_t sectors = 0;
  do {
    if (kit::ReadNumberField(34, 4, 4, sectors)) return std::nullopt;
  } while (sectors < kFewestSectors || sectors > kMostSectors);

  Wheel wheel;
  wheel.sectors = sectors;
  kit::BlankRun(65, 2, 14);
  kit::Write(kit::InlineAttr(kit::kTaskBarAttr), InlineAt(3, 5),
             " Sektorenwahl für   FeldNr    Sektoranzahl     Restliche Sektoren",
             std::string(headerTrailingBlanks, ' '), kit::InlineAttr(kit::kWhiteAttr));
  const kit::WindowScope keepWindow;
  kit::SetWindow(kFieldList.column, kFieldList.row, kFieldList.width, kFieldList.height);
  int remaining = sectors;
  int last = 0;
  int field = 1;
  do {
    kit::Write(InlineColumn(5), kit::Num(field, 2));
    const int size = ReadFieldSize(remaining);
    last += size;
    remaining -= size;
    wheel.lastSector.push_back(last);
    kit::Write(InlineColumn(35), kit::Num(remaining, 3));
    NewLine();
    ++field;
  } while (remaining > 0 && field < kMostFields);
  if (remaining > 0) {
    wheel.lastSector.push_back(sectors);
    kit::Write(InlineColumn(5), kit::Num(kMostFields, 2), InlineColumn(20), kit::Num(remaining, 3),
               InlineColumn(35), "  0");
  }
  return wheel;
}

}  // namespace probability
