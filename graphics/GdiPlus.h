#pragma once
// The GdiPlus module: start-up of the GDI+ flat API, its enumerations with
// GDI+'s own numbering (values pass to and from GDI+ unchanged) and the
// fixed-layout records that are handed to GDI+ by address.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace GdiPlus {

enum class Status : std::int32_t {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
  ProfileNotFound = 21,
};

enum class BrushType : std::int32_t {
  SolidColor = 0,
  HatchFill = 1,
  TextureFill = 2,
  PathGradient = 3,
  LinearGradient = 4
};
enum class ColorAdjustType : std::int32_t { Default = 0, Bitmap = 1, Brush = 2, Pen = 3, Text = 4, Count = 5, Any = 6 };
enum class ColorChannelFlags : std::int32_t { C = 0, M = 1, Y = 2, K = 3, Last = 4 };
enum class ColorMatrixFlags : std::int32_t { Default = 0, SkipGrays = 1, AltGray = 2 };
enum class CombineMode : std::int32_t { Replace = 0, Intersect = 1, Union = 2, Xor = 3, Exclude = 4, Complement = 5 };
enum class CompositingMode : std::int32_t { SourceOver = 0, SourceCopy = 1 };
enum class CompositingQuality : std::int32_t {
  Invalid = -1,
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  GammaCorrected = 3,
  AssumeLinear = 4
};
enum class CoordinateSpace : std::int32_t { World = 0, Page = 1, Device = 2 };
enum class DashCap : std::int32_t { Flat = 0, Round = 2, Triangle = 3 };
enum class DashStyle : std::int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Custom = 5 };
enum class DitherType : std::int32_t {
  None = 0,
  Solid = 1,
  Ordered4x4 = 2,
  Ordered8x8 = 3,
  Ordered16x16 = 4,
  Spiral4x4 = 5,
  Spiral8x8 = 6,
  DualSpiral4x4 = 7,
  DualSpiral8x8 = 8,
  ErrorDiffusion = 9
};
// Carries every record type unchanged; only the markers of the EMF+ range are named.
enum class EmfPlusRecordType : std::int32_t {
  EmfPlusRecordBase = 0x4000,
  EmfPlusHeader = 0x4001,
  EmfPlusEndOfFile = 0x4002,
  EmfPlusComment = 0x4003
};
enum class FillMode : std::int32_t { Alternate = 0, Winding = 1 };
enum class FlushIntention : std::int32_t { Flush = 0, Sync = 1 };
enum class FontStyle : std::int32_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3, Underline = 4, Strikeout = 8 };
enum class HatchStyle : std::int32_t {
  Horizontal = 0,
  Vertical = 1,
  ForwardDiagonal = 2,
  BackwardDiagonal = 3,
  Cross = 4,
  DiagonalCross = 5,
  Percent05 = 6,
  Percent10 = 7,
  Percent20 = 8,
  Percent25 = 9,
  Percent30 = 10,
  Percent40 = 11,
  Percent50 = 12,
  Percent60 = 13,
  Percent70 = 14,
  Percent75 = 15,
  Percent80 = 16,
  Percent90 = 17,
  LightDownwardDiagonal = 18,
  LightUpwardDiagonal = 19,
  DarkDownwardDiagonal = 20,
  DarkUpwardDiagonal = 21,
  WideDownwardDiagonal = 22,
  WideUpwardDiagonal = 23,
  LightVertical = 24,
  LightHorizontal = 25,
  NarrowVertical = 26,
  NarrowHorizontal = 27,
  DarkVertical = 28,
  DarkHorizontal = 29,
  DashedDownwardDiagonal = 30,
  DashedUpwardDiagonal = 31,
  DashedHorizontal = 32,
  DashedVertical = 33,
  SmallConfetti = 34,
  LargeConfetti = 35,
  ZigZag = 36,
  Wave = 37,
  DiagonalBrick = 38,
  HorizontalBrick = 39,
  Weave = 40,
  Plaid = 41,
  Divot = 42,
  DottedGrid = 43,
  DottedDiamond = 44,
  Shingle = 45,
  Trellis = 46,
  Sphere = 47,
  SmallGrid = 48,
  SmallCheckerBoard = 49,
  LargeCheckerBoard = 50,
  OutlinedDiamond = 51,
  SolidDiamond = 52,
  Total = 53,
};
enum class HotkeyPrefix : std::int32_t { None = 0, Show = 1, Hide = 2 };
enum class ImageFlags : std::int32_t {
  None = 0,
  Scalable = 0x1,
  HasAlpha = 0x2,
  HasTranslucent = 0x4,
  PartiallyScalable = 0x8,
  ColorSpaceRGB = 0x10,
  ColorSpaceCMYK = 0x20,
  ColorSpaceGRAY = 0x40,
  ColorSpaceYCBCR = 0x80,
  ColorSpaceYCCK = 0x100,
  HasRealDPI = 0x1000,
  HasRealPixelSize = 0x2000,
  ReadOnly = 0x10000,
  Caching = 0x20000,
};
enum class ImageLockMode : std::int32_t { Read = 1, Write = 2, UserInputBuf = 4 };
enum class ImageType : std::int32_t { Unknown = 0, Bitmap = 1, Metafile = 2 };
enum class InterpolationMode : std::int32_t {
  Invalid = -1,
  Default = 0,
  LowQuality = 1,
  HighQuality = 2,
  Bilinear = 3,
  Bicubic = 4,
  NearestNeighbor = 5,
  HighQualityBilinear = 6,
  HighQualityBicubic = 7,
};
enum class LineCap : std::int32_t {
  Flat = 0,
  Square = 1,
  Round = 2,
  Triangle = 3,
  NoAnchor = 0x10,
  SquareAnchor = 0x11,
  RoundAnchor = 0x12,
  DiamondAnchor = 0x13,
  ArrowAnchor = 0x14,
  Custom = 0xff,
  AnchorMask = 0xf0,
};
enum class LineJoin : std::int32_t { Miter = 0, Bevel = 1, Round = 2, MiterClipped = 3 };
enum class LinearGradientMode : std::int32_t {
  Horizontal = 0,
  Vertical = 1,
  ForwardDiagonal = 2,
  BackwardDiagonal = 3
};
enum class MatrixOrder : std::int32_t { Prepend = 0, Append = 1 };
enum class MetaFileType : std::int32_t {
  Invalid = 0,
  Wmf = 1,
  WmfPlaceable = 2,
  Emf = 3,
  EmfPlusOnly = 4,
  EmfPlusDual = 5
};
enum class PaletteType : std::int32_t {
  Custom = 0,
  Optimal = 1,
  FixedBW = 2,
  FixedHalftone8 = 3,
  FixedHalftone27 = 4,
  FixedHalftone64 = 5,
  FixedHalftone125 = 6,
  FixedHalftone216 = 7,
  FixedHalftone252 = 8,
  FixedHalftone256 = 9,
};
enum class PathPointType : std::int32_t {
  Start = 0,
  Line = 1,
  Bezier = 3,
  PathTypeMask = 0x07,
  DashMode = 0x10,
  PathMarker = 0x20,
  CloseSubpath = 0x80,
};
enum class PenAlignment : std::int32_t { Center = 0, Inset = 1 };
enum class PenType : std::int32_t {
  SolidColor = 0,
  HatchFill = 1,
  TextureFill = 2,
  PathGradient = 3,
  LinearGradient = 4,
  Unknown = -1
};
enum class PixelOffsetMode : std::int32_t {
  Invalid = -1,
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  None = 3,
  Half = 4
};
enum class RotateFlipType : std::int32_t {
  RotateNoneFlipNone = 0,
  Rotate90FlipNone = 1,
  Rotate180FlipNone = 2,
  Rotate270FlipNone = 3,
  RotateNoneFlipX = 4,
  Rotate90FlipX = 5,
  Rotate180FlipX = 6,
  Rotate270FlipX = 7,
};
enum class SmoothingMode : std::int32_t {
  Invalid = -1,
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  None = 3,
  AntiAlias = 4
};
enum class StringAlignment : std::int32_t { Near = 0, Center = 1, Far = 2 };
enum class StringDigitSubstitute : std::int32_t { User = 0, None = 1, National = 2, Traditional = 3 };
enum class StringFormatFlags : std::int32_t {
  DirectionRightToLeft = 0x1,
  DirectionVertical = 0x2,
  NoFitBlackBox = 0x4,
  DisplayFormatControl = 0x20,
  NoFontFallback = 0x400,
  MeasureTrailingSpaces = 0x800,
  NoWrap = 0x1000,
  LineLimit = 0x2000,
  NoClip = 0x4000,
};
enum class StringTrimming : std::int32_t {
  None = 0,
  Character = 1,
  Word = 2,
  EllipsisCharacter = 3,
  EllipsisWord = 4,
  EllipsisPath = 5
};
enum class TextRenderingHint : std::int32_t {
  SystemDefault = 0,
  SingleBitPerPixelGridFit = 1,
  SingleBitPerPixel = 2,
  AntiAliasGridFit = 3,
  AntiAlias = 4,
  ClearTypeGridFit = 5,
};
enum class Unit : std::int32_t { World = 0, Display = 1, Pixel = 2, Point = 3, Inch = 4, Document = 5, Millimeter = 6 };
enum class WarpMode : std::int32_t { Perspective = 0, Bilinear = 1 };
enum class WrapMode : std::int32_t { Tile = 0, TileFlipX = 1, TileFlipY = 2, TileFlipXY = 3, Clamp = 4 };
// GDI+'s pixel-format constants.
enum class PixelFormat : std::int32_t {
  Undefined = 0,
  Format1bppIndexed = 0x30101,
  Format4bppIndexed = 0x30402,
  Format8bppIndexed = 0x30803,
  Format16bppGrayScale = 0x101004,
  Format16bppRGB555 = 0x21005,
  Format16bppRGB565 = 0x21006,
  Format16bppARGB1555 = 0x61007,
  Format24bppRGB = 0x21808,
  Format32bppRGB = 0x22009,
  Format32bppARGB = 0x26200A,
  Format32bppPARGB = 0xE200B,
  Format48bppRGB = 0x10300C,
  Format64bppARGB = 0x34400D,
  Format64bppPARGB = 0x1A400E,
};

// ---- Records handed to GDI+ by address: GDI+'s 64-bit layouts. ----
// Each can be copied to and set from a byte string of exactly its size, in
// native (little-endian) order. EndianSwap reverses the multi-byte numeric
// fields, for records read or written in big-endian order.

struct CLSID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  unsigned char Data4[8] = {};
  // Sets Data4 byte for byte; a shorter string leaves the rest zero, a
  // longer one is cut at 8 bytes.
  void setData4(const QByteArray& bytes);
  void EndianSwap();
  [[nodiscard]] QByteArray toBytes() const;
  // Ignores (returns false for) a string that is not exactly 16 bytes.
  bool setFromBytes(const QByteArray& bytes);
};

struct BitmapData {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::int32_t Stride = 0;
  GdiPlus::PixelFormat PixelFormat = GdiPlus::PixelFormat::Undefined;
  std::uint64_t Scan0 = 0;
  std::uint64_t Reserved = 0;
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct BlurParams {
  float radius = 0;
  std::int32_t expandEdge = 0;
  void EndianSwap();
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct SharpenParams {
  float radius = 0;
  float amount = 0;
  void EndianSwap();
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct HueSaturationLightnessParams {
  std::int32_t hueLevel = 0;
  std::int32_t saturationLevel = 0;
  std::int32_t lightnessLevel = 0;
  void EndianSwap();
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct ColorMap {
  std::uint32_t oldColor = 0;
  std::uint32_t newColor = 0;
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

// Room for two entries; longer palettes travel in a byte block of
// 8 + 4 * Count bytes in the same layout.
struct ColorPalette {
  std::uint32_t Flags = 0;
  std::uint32_t Count = 0;
  std::uint32_t Entries[2] = {};
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct EncoderParameter {
  CLSID Guid;
  std::uint32_t NumberOfValues = 0;
  std::uint32_t Type = 0;
  std::uint64_t Value = 0;
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

struct PropertyItem {
  std::uint32_t id = 0;
  std::uint32_t length = 0;
  std::uint16_t type = 0;
  std::uint64_t value = 0;  // at offset 16, after 6 bytes of padding
  [[nodiscard]] QByteArray toBytes() const;
  bool setFromBytes(const QByteArray& bytes);
};

static_assert(sizeof(CLSID) == 16 && offsetof(CLSID, Data4) == 8);
static_assert(sizeof(BitmapData) == 32 && offsetof(BitmapData, Scan0) == 16);
static_assert(sizeof(BlurParams) == 8 && sizeof(SharpenParams) == 8);
static_assert(sizeof(HueSaturationLightnessParams) == 12 && sizeof(ColorMap) == 8);
static_assert(sizeof(ColorPalette) == 16 && offsetof(ColorPalette, Entries) == 8);
static_assert(sizeof(EncoderParameter) == 32 && offsetof(EncoderParameter, Value) == 24);
static_assert(sizeof(PropertyItem) == 24 && offsetof(PropertyItem, value) == 16);

// ---- Module state and start-up ----

// The token GDI+ writes during start-up; kept, never handed back.
inline std::uintptr_t Token = 0;
// Whether the library offers the GDI+ 1.1 effects ("GdipCreateEffect").
inline bool IsGdiPlus11 = false;

// Starts GDI+ (version 1). From its first step on, GdiPlusBase's
// IsGdiPlusSupported reads true for the rest of the process, even when
// start-up fails. True when GDI+ reported Ok. GDI+ is never shut down.
bool Startup();

}  // namespace GdiPlus
