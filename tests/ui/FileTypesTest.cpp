// The ten file types: built once in order, registered by name, matched by
// extension ignoring case and shown to the dialogs as name filters.
#include "ui/menus/FileTypes.h"

#include <gtest/gtest.h>

namespace {

// One test: the types are built once per program, and the state before
// that is part of what is checked.
TEST(FileTypes, BuiltOnceInOrderAndMatchedByExtension) {
  ASSERT_TRUE(FileTypes::pAllFileTypes().empty());
  EXPECT_EQ(FileTypes::GDIplusImages(), nullptr);
  const int registeredBefore = FileType::RegisteredCount();

  FileTypes::Initialize();
  QStringList names;
  for (const auto& type : FileTypes::pAllFileTypes()) names << type->Name;
  EXPECT_EQ(names, (QStringList{"Quillhaven/PropBag", "Vivivu/prp", "image/png", "Images", "All Files", "qtvideo",
                                "video", "wmvideo", "special/folder", "executable"}));
  EXPECT_EQ(FileTypes::QuillhavenPropBag(), FileTypes::pAllFileTypes().front());
  EXPECT_EQ(FileTypes::Executable(), FileTypes::pAllFileTypes().back());
  for (const auto& type : FileTypes::pAllFileTypes()) {
    EXPECT_TRUE(type->MIMEType.isEmpty()) << type->Name.toStdString();
    EXPECT_TRUE(type->Imported);
    EXPECT_EQ(type->ConformsTo, QStringLiteral(", public.data"));
  }
  const auto any = FileTypes::SpecialAny();
  const auto folder = FileTypes::SpecialFolder();
  EXPECT_EQ(QStringList({any->Extensions, any->MacType, any->MacCreator}), (QStringList{"", "????", "????"}));
  EXPECT_EQ(QStringList({folder->Extensions, folder->MacType, folder->MacCreator}), (QStringList{".", "fold", "MACS"}));

  // Registered once by name; asking again gives the name and adds nothing.
  EXPECT_EQ(FileType::RegisteredCount(), registeredBefore + 10);
  EXPECT_EQ(FileType::ToText(FileTypes::VivivuPrp()), QStringLiteral("Vivivu/prp"));
  EXPECT_EQ(FileType::RegisteredCount(), registeredBefore + 10);
  EXPECT_EQ(FileType::Registered(QStringLiteral("vivivu/PRP")), FileTypes::VivivuPrp());

  const auto images = FileTypes::GDIplusImages();
  const QStringList extensions = images->ExtensionList();
  EXPECT_EQ(extensions.size(), 20);
  for (const char* listed : {".webm", ".m4v", ".png", ".webp"}) EXPECT_TRUE(extensions.contains(listed)) << listed;
  for (const char* absent : {".flv", ".divx", ".asf"}) EXPECT_FALSE(extensions.contains(absent)) << absent;

  struct Case {
    std::shared_ptr<FileType> type;
    const char* file;
    bool accepted;
  };
  for (const Case& c : {Case{images, "X.PNG", true}, Case{images, "clip.WebM", true}, Case{images, "clip.flv", false},
                        Case{images, "png", false}, Case{FileTypes::Video(), "clip.flv", true},
                        Case{FileTypes::Wmvideo(), "a.ASF", true}, Case{any, "anything at all", true},
                        Case{folder, "folder.", false}, Case{FileTypes::QuillhavenPropBag(), "bag.Props", true}})
    EXPECT_EQ(c.type->Matches(QString::fromLatin1(c.file)), c.accepted) << c.type->Name.toStdString() << " " << c.file;

  EXPECT_EQ(FileTypes::ImagePng()->NameFilter(), QStringLiteral("image/png (*.png *.PNG)"));
  EXPECT_EQ(any->NameFilter(), QStringLiteral("All Files (*)"));
  EXPECT_TRUE(folder->NameFilter().isEmpty());
}

}  // namespace
