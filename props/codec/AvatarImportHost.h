#pragma once
// What avatar import needs of the windows above the prop codec: message
// boxes, the import-mode question, the two import dialogs and the animated
// prop editor. The windows install it at start-up and tests install fakes;
// without it nothing is shown and no question is asked. Nothing here waits
// for the user: the question's answer arrives later, through the callback.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FolderItem;
class MyPicture;

namespace PropM {

enum class ImportMode { Cancel, ManualTrim, Auto };

struct AvatarImportHost {
  using Frames = std::vector<std::shared_ptr<MyPicture>>;
  using Delays = std::vector<std::int64_t>;

  // A plain message box with an OK button.
  std::function<void(const QString& text)> showMessage;
  // The question with its action (`autoCaption`), alternate action
  // (`manualCaption`) and cancel buttons; `answer` runs once with the
  // choice, after this returns.
  std::function<void(const QString& text, const QString& autoCaption, const QString& manualCaption,
                     std::function<void(ImportMode)> answer)>
      askImportMode;
  // The still-image import dialog, opened with the picture.
  std::function<void(std::shared_ptr<MyPicture> picture)> loadimage;
  // The animated-image import dialog with a multi-frame picture, shown.
  std::function<void(std::shared_ptr<MyPicture> picture, bool saveToBag)> loadAnimatedImage;
  // The animated-image import dialog with frames, shown.
  std::function<void(const Frames& frames, const Delays& delays, bool saveToBag, bool head, bool ghost)>
      loadAnimatedFrames;
  // The animated prop editor with frames, shown.
  std::function<void(const Frames& frames, const Delays& delays, bool saveToBag, std::int16_t speed)> editorLoadFrames;
  // The animated prop editor's video step with the file; shown when true.
  std::function<bool(const FolderItem& file)> editorLoadVideo;
};

void SetAvatarImportHost(AvatarImportHost host);
[[nodiscard]] const AvatarImportHost& CurrentAvatarImportHost();

}  // namespace PropM
