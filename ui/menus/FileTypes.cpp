#include "ui/menus/FileTypes.h"

#include <array>

namespace {

enum Slot { PropBag, Prp, Png, Images, Any, QtVideo, AnyVideo, WmVideo, Folder, Exe, SlotCount };

struct TypeRow {
  Slot slot;
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
};

// In the order they are built.
constexpr TypeRow kTypes[] = {
    {PropBag, "Quillhaven/PropBag", ".favs;.pids;.props;.macro", "PROP", "PALC"},
    {Prp, "Vivivu/prp", ".prp", "mAst", "mUsr"},
    {Png, "image/png", ".png", "PNGf", "ogle"},
    {Images, "Images",
     ".png;.jpg;.jpeg;.gif;.bmp;.ico;.tif;.tiff;.wmf;.emf;.webp;.mp4;.avi;.mov;.wmv;.mkv;.m4v;.mpg;.mpeg;.webm", "",
     ""},
    {Any, "All Files", "", "????", "????"},
    {QtVideo, "qtvideo", ".mov;.mp4", "", ""},
    {AnyVideo, "video", ".avi;.mpg;.mpeg;.flv;.mkv;.divx", "", ""},
    {WmVideo, "wmvideo", ".wmv;.asf", "", ""},
    {Folder, "special/folder", ".", "fold", "MACS"},
    {Exe, "executable", ".exe", "", ""},
};

std::array<std::shared_ptr<FileType>, SlotCount>& typeSlots() {
  static std::array<std::shared_ptr<FileType>, SlotCount> types;
  return types;
}

std::vector<std::shared_ptr<FileType>>& allTypes() {
  static std::vector<std::shared_ptr<FileType>> types;
  return types;
}

}  // namespace

void FileTypes::Initialize() {
  for (const TypeRow& row : kTypes) {
    auto type = std::make_shared<FileType>();
    type->Name = QString::fromLatin1(row.name);
    type->Extensions = QString::fromLatin1(row.extensions);
    type->MacType = QString::fromLatin1(row.macType);
    type->MacCreator = QString::fromLatin1(row.macCreator);
    type->MIMEType = QString();
    type->Imported = true;
    type->ConformsTo = QStringLiteral(", public.data");
    typeSlots()[row.slot] = type;
    allTypes().push_back(type);
    (void)FileType::ToText(type);
  }
}

std::shared_ptr<FileType> FileTypes::QuillhavenPropBag() { return typeSlots()[PropBag]; }
std::shared_ptr<FileType> FileTypes::VivivuPrp() { return typeSlots()[Prp]; }
std::shared_ptr<FileType> FileTypes::ImagePng() { return typeSlots()[Png]; }
std::shared_ptr<FileType> FileTypes::GDIplusImages() { return typeSlots()[Images]; }
std::shared_ptr<FileType> FileTypes::SpecialAny() { return typeSlots()[Any]; }
std::shared_ptr<FileType> FileTypes::Qtvideo() { return typeSlots()[QtVideo]; }
std::shared_ptr<FileType> FileTypes::Video() { return typeSlots()[AnyVideo]; }
std::shared_ptr<FileType> FileTypes::Wmvideo() { return typeSlots()[WmVideo]; }
std::shared_ptr<FileType> FileTypes::SpecialFolder() { return typeSlots()[Folder]; }
std::shared_ptr<FileType> FileTypes::Executable() { return typeSlots()[Exe]; }

const std::vector<std::shared_ptr<FileType>>& FileTypes::pAllFileTypes() { return allTypes(); }
