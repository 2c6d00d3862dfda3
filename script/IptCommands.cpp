#include "script/IptCommands.h"

#include "script/ControlWords.h"
#include "script/EngineWords.h"
#include "script/IptError.h"
#include "script/StackWords.h"
#include "script/commands/ArrayEditCommands.h"
#include "script/commands/BitCommands.h"
#include "script/commands/HashCommands.h"
#include "script/commands/MediaFileCommands.h"
#include "script/commands/NameCommands.h"
#include "script/commands/RegexCommands.h"
#include "script/commands/SELECTFILECommand.h"
#include "script/commands/TextCommands.h"
#include "script/operators/ArithmeticOperators.h"
#include "script/operators/AssignmentOperators.h"
#include "script/operators/ComparisonOperators.h"
#include "script/operators/LogicOperators.h"
#include "script/valuecommands/ArrayCommands.h"
#include "script/valuecommands/MathTimeCommands.h"
#include "script/valuecommands/StringCommands.h"

#include <array>
#include <cstring>

namespace IptCommands {
namespace {

template <class T>
IptToken* make() {
  return new T(-1);
}

// The one registration list: every built command and operator class. Each
// later command family adds its classes here.
struct Registration {
  const char* className;
  Factory make;
};
// A class's row, named by the class itself.
template <class T>
constexpr Registration built() {
  return {T::kClassName, &make<T>};
}
const Registration kBuilt[] = {
    built<IFCommand>(),
    built<IFELSECommand>(),
    built<WHILECommand>(),
    built<BREAKCommand>(),
    built<FOREACHCommand>(),
    built<EXECCommand>(),
    built<EXITCommand>(),
    built<RETURNCommand>(),
    built<DELAYCommand>(),
    built<DUPCommand>(),
    built<OVERCommand>(),
    built<PICKCommand>(),
    built<POPCommand>(),
    built<SWAPCommand>(),
    built<STACKDEPTHCommand>(),
    built<TOPTYPECommand>(),
    built<VARTYPECommand>(),
    built<GLOBALCommand>(),
    built<TRACECommand>(),
    built<TRACESTACKCommand>(),
    built<BREAKPOINTCommand>(),
    built<IPTVERSIONCommand>(),
    built<PLATFORMCommand>(),
    built<BEEPCommand>(),
    built<AdditionAssignmentOperator>(),
    built<AdditionOperator>(),
    built<AssignOperator>(),
    built<ConcatAssignmentOperator>(),
    built<ConcatOperator>(),
    built<DivisionAssignmentOperator>(),
    built<DivisionOperator>(),
    built<EqualityOperator>(),
    built<ExactEqualityOperator>(),
    built<ExactInequalityOperator>(),
    built<GreaterThanOperator>(),
    built<GreaterThanOrEqualToOperator>(),
    built<InequalityOperator>(),
    built<LessThanOperator>(),
    built<LessThanOrEqualToOperator>(),
    built<LogicalAndOperator>(),
    built<LogicalNotOperator>(),
    built<LogicalOrOperator>(),
    built<ModuloAssignmentOperator>(),
    built<ModuloOperator>(),
    built<MultiplicationAssignmentOperator>(),
    built<MultiplicationOperator>(),
    built<SubtractionAssignmentOperator>(),
    built<SubtractionOperator>(),
    built<UnaryDecrementOperator>(),
    built<UnaryIncrementOperator>(),
    built<ARRAYCommand>(),
    built<ATOICommand>(),
    built<GETCommand>(),
    built<GREPSTRCommand>(),
    built<GREPSUBCommand>(),
    built<ITOACommand>(),
    built<LENGTHCommand>(),
    built<LOWERCASECommand>(),
    built<PUTCommand>(),
    built<STRINDEXCommand>(),
    built<STRLENCommand>(),
    built<STRTOATOMCommand>(),
    built<SUBSTRCommand>(),
    built<SUBSTRINGCommand>(),
    built<UPPERCASECommand>(),
    built<SINECommand>(),
    built<COSINECommand>(),
    built<TANGENTCommand>(),
    built<SQUAREROOTCommand>(),
    built<RANDOMCommand>(),
    built<TICKSCommand>(),
    built<DATETIMECommand>(),
    built<UNIXTIMECommand>(),
    built<BITANDCommand>(),
    built<BITORCommand>(),
    built<BITXORCommand>(),
    built<BITSHIFTLEFTCommand>(),
    built<BITSHIFTRIGHTCommand>(),
    built<REPLACECommand>(),
    built<REPLACEALLCommand>(),
    built<NUMTOCHARCommand>(),
    built<CHARTONUMCommand>(),
    built<EXPLODECommand>(),
    built<IMPLODECommand>(),
    built<REGEXPCommand>(),
    built<REGEXPREPLACECommand>(),
    built<ARRAYAPPENDCommand>(),
    built<ARRAYINSERTCommand>(),
    built<ARRAYREMOVECommand>(),
    built<ARRAYSEARCHCommand>(),
    built<NEWHASHCommand>(),
    built<JSONTOHASHCommand>(),
    built<HASHTOJSONCommand>(),
    built<ISFUNCTIONCommand>(),
    built<SGLOBALCommand>(),
    built<FILEEXISTSCommand>(),
    built<FILEDATECommand>(),
    built<FILEDELETECommand>(),
    built<GETTIMEZONECommand>(),
    built<SELECTFILECommand>(),
};

Factory builtFactory(const char* className) {
  for (const auto& r : kBuilt) {
    if (std::strcmp(r.className, className) == 0) return r.make;
  }
  return nullptr;
}

struct Row {
  const char* name;
  const char* className;
};

// The 348 keywords in groups by first character, in comparison order.
const Row kKeywordRows[] = {
    // Generated from the keyword list of the language: keyword, class.
    {"ADDLOOSEPROP", "ADDLOOSEPROPCommand"},
    {"ADDHEADER", "ADDHEADERCommand"},
    {"ADDSPOT", "ADDSPOTCommand"},
    {"ADDPIC", "ADDPICCommand"},
    {"ADDPICNAME", "ADDPICNAMECommand"},
    {"ALARMEXEC", "ALARMEXECCommand"},
    {"ALERTBOX", "ALERTBOXCommand"},
    {"AND", "LogicalAndOperator"},
    {"ARRAY", "ARRAYCommand"},
    {"ARRAYAPPEND", "ARRAYAPPENDCommand"},
    {"ARRAYINSERT", "ARRAYINSERTCommand"},
    {"ARRAYREMOVE", "ARRAYREMOVECommand"},
    {"ARRAYSEARCH", "ARRAYSEARCHCommand"},
    {"ATOI", "ATOICommand"},
    {"AUTOUSERLAYER", "AUTOUSERLAYERCommand"},
    {"BEEP", "BEEPCommand"},
    {"BGANIMSTATE", "BGANIMSTATECommand"},
    {"BREAK", "BREAKCommand"},
    {"BITOR", "BITORCommand"},
    {"BITXOR", "BITXORCommand"},
    {"BITAND", "BITANDCommand"},
    {"BITSHIFTLEFT", "BITSHIFTLEFTCommand"},
    {"BITSHIFTRIGHT", "BITSHIFTRIGHTCommand"},
    {"CHAT", "SAYCommand"},
    {"COSINE", "COSINECommand"},
    {"CLEARLOOSEPROPS", "CLEARLOOSEPROPSCommand"},
    {"CLIENTTYPE", "CLIENTTYPECommand"},
    {"CLIENTID", "CLIENTIDCommand"},
    {"CACHESCRIPT", "CACHESCRIPTCommand"},
    {"CONFIRMBOX", "CONFIRMBOXCommand"},
    {"CLEARHELPTAG", "CLEARTOOLTIPCommand"},
    {"CLEARTOOLTIP", "CLEARTOOLTIPCommand"},
    {"CHARTONUM", "CHARTONUMCommand"},
    {"DATETIME", "DATETIMECommand"},
    {"DELAY", "DELAYCommand"},
    {"DUP", "DUPCommand"},
    {"DEF", "AssignOperator"},
    {"DECODEURL", "DECODEURLCommand"},
    {"DRAWTEXT", "DRAWTEXTCommand"},
    {"DROPPROP", "DROPPROPCommand"},
    {"DOORIDX", "DOORIDXCommand"},
    {"DEST", "DESTCommand"},
    {"DIMROOM", "DIMROOMCommand"},
    {"DOFFPROP", "DOFFPROPCommand"},
    {"DONPROP", "DONPROPCommand"},
    {"EMBEDLAYER", "EMBEDLAYERCommand"},
    {"ENCODEURL", "ENCODEURLCommand"},
    {"EXEC", "EXECCommand"},
    {"EXPLODE", "EXPLODECommand"},
    {"EXIT", "EXITCommand"},
    {"FILEDATE", "FILEDATECommand"},
    {"FILEDELETE", "FILEDELETECommand"},
    {"FILEEXISTS", "FILEEXISTSCommand"},
    {"FOREACH", "FOREACHCommand"},
    {"GETBGFRAME", "GETBGFRAMECommand"},
    {"GETBUBBLESTYLE", "GETBUBBLESTYLECommand"},
    {"GETSPOTSTATE", "GETSPOTSTATECommand"},
    {"GETPICLOC", "GETPICLOCCommand"},
    {"GETSPOTLOC", "GETSPOTLOCCommand"},
    {"GETPICANGLE", "GETPICANGLECommand"},
    {"GETPICDIMENSIONS", "GETPICDIMENSIONSCommand"},
    {"GETPICOPACITY", "GETPICOPACITYCommand"},
    {"GETEMBEDOPACITY", "GETEMBEDOPACITYCommand"},
    {"GETPICSATURATION", "GETPICSATURATIONCommand"},
    {"GETPICBRIGHTNESS", "GETPICBRIGHTNESSCommand"},
    {"GETPICCONTRAST", "GETPICCONSTRASTCommand"},
    {"GETPICFRAME", "GETPICFRAMECommand"},
    {"GETTIMEZONE", "GETTIMEZONECommand"},
    {"GETPICNAME", "GETPICNAMECommand"},
    {"GETPICPIXEL", "GETPICPIXELCommand"},
    {"GETSPOTOPTIONS", "GETSPOTOPTIONSCommand"},
    {"GETSPOTPOINTS", "GETSPOTPOINTSCommand"},
    {"GETSPOTTEXTSIZE", "GETSPOTTEXTSIZECommand"},
    {"GETROOMOPTIONS", "GETROOMOPTIONSCommand"},
    {"GETROOMPIC", "GETROOMPICCommand"},
    {"GET", "GETCommand"},
    {"GLOBAL", "GLOBALCommand"},
    {"GLOBALMSG", "GLOBALMSGCommand"},
    {"GOTOROOM", "GOTOROOMCommand"},
    {"GOTOURL", "GOTOURLCommand"},
    {"GREPSTR", "GREPSTRCommand"},
    {"GREPSUB", "GREPSUBCommand"},
    {"HTTPPOST", "HTTPPOSTCommand"},
    {"HASHTOJSON", "HASHTOJSONCommand"},
    {"HIDESMILEYS", "HIDESMILEYSCommand"},
    {"HTTPCANCEL", "HTTPCANCELCommand"},
    {"HTTPGET", "HTTPGETCommand"},
    {"HIDEAVATARS", "HIDEAVATARSCommand"},
    {"HASPROP", "HASPROPCommand"},
    {"IF", "IFCommand"},
    {"IFELSE", "IFELSECommand"},
    {"IPTVERSION", "IPTVERSIONCommand"},
    {"ITOA", "ITOACommand"},
    {"ISFUNCTION", "ISFUNCTIONCommand"},
    {"ISPLAYINGSOUND", "ISPLAYINGSOUNDCommand"},
    {"ISKEYDOWN", "ISKEYDOWNCommand"},
    {"IMAGETOPROP", "IMAGETOPROPCommand"},
    {"IMAGETOMEDIA", "IMAGETOMEDIACommand"},
    {"IMAGESAVEAS", "IMAGETOMEDIACommand"},
    {"IMAGERESIZE", "IMAGERESIZECommand"},
    {"IMPLODE", "IMPLODECommand"},
    {"ISRIGHTCLICK", "ISRIGHTCLICKCommand"},
    {"INSERTPIC", "INSERTPICCommand"},
    {"ID", "MECommand"},
    {"INSPOT", "INSPOTCommand"},
    {"ISGOD", "ISGODCommand"},
    {"ISGUEST", "ISGUESTCommand"},
    {"ISLOCKED", "ISLOCKEDCommand"},
    {"ISWIZARD", "ISWIZARDCommand"},
    {"JSONTOHASH", "JSONTOHASHCommand"},
    {"KILLUSER", "KILLUSERCommand"},
    {"LENGTH", "LENGTHCommand"},
    {"LOWERCASE", "LOWERCASECommand"},
    {"LOCINSPOT", "LOCINSPOTCommand"},
    {"LOCKNAMEPOS", "LOCKNAMEPOSCommand"},
    {"LOCKUSERPROPS", "LOCKUSERPROPSCommand"},
    {"LOADWEBSITE", "LOADWEBSITECommand"},
    {"LOADSCRIPT", "HTTPGETCommand"},
    {"LOADPROPS", "LOADPROPSCommand"},
    {"LOOSEPROPIDX", "LOOSEPROPIDXCommand"},
    {"LOOSEPROP", "LOOSEPROPCommand"},
    {"LOOSEPROPPOS", "LOOSEPROPPOSCommand"},
    {"LINE", "LINECommand"},
    {"LINETO", "LINETOCommand"},
    {"LOCALMSG", "LOCALMSGCommand"},
    {"LOCK", "LOCKCommand"},
    {"LOGMSG", "LOGMSGCommand"},
    {"LAUNCHAPP", "UnsupportedCommand"},
    {"LAUNCHEVENT", "UnsupportedCommand"},
    {"LAUNCHPPA", "UnsupportedCommand"},
    {"LOADJAVA", "UnsupportedCommand"},
    {"MACRO", "MACROCommand"},
    {"ME", "MECommand"},
    {"MEDIAADDRESS", "MEDIAADDRESSCommand"},
    {"MEDIAPRELOAD", "MEDIAPRELOADCommand"},
    {"MIDILOOP", "MIDILOOPCommand"},
    {"MIDIPLAY", "MIDIPLAYCommand"},
    {"MIDISTOP", "MIDISTOPCommand"},
    {"MOUSEPOS", "MOUSEPOSCommand"},
    {"MOVE", "MOVECommand"},
    {"MOVELOOSEPROP", "MOVELOOSEPROPCommand"},
    {"MOVESPOTTOP", "MOVESPOTTOPCommand"},
    {"MOVESPOTBOTTOM", "MOVESPOTBOTTOMCommand"},
    {"NAKED", "NAKEDCommand"},
    {"NATIVELANG", "NATIVELANGCommand"},
    {"NBRDOORS", "NBRDOORSCommand"},
    {"NBRBGFRAMES", "NBRBGFRAMESCommand"},
    {"NBRPICFRAMES", "NBRPICFRAMESCommand"},
    {"NBRUSERPROPS", "NBRUSERPROPSCommand"},
    {"NBRLOOSEPROPS", "NBRLOOSEPROPSCommand"},
    {"NBRROOMUSERS", "NBRROOMUSERSCommand"},
    {"NBRSERVERUSERS", "NBRSERVERUSERSCommand"},
    {"NBRSPOTS", "NBRSPOTSCommand"},
    {"NETGOTO", "NETGOTOCommand"},
    {"NEWHASH", "NEWHASHCommand"},
    {"NOT", "LogicalNotOperator"},
    {"NUMTOCHAR", "NUMTOCHARCommand"},
    {"OR", "LogicalOrOperator"},
    {"OVAL", "OVALCommand"},
    {"OVER", "OVERCommand"},
    {"PAUSEBGANIM", "PAUSEBGANIMCommand"},
    {"PAUSEPIC", "PAUSEPICCommand"},
    {"PENFONT", "PENFONTCommand"},
    {"PENFONTSTYLE", "PENFONTSTYLECommand"},
    {"PENBOLD", "PENBOLDCommand"},
    {"PENITALIC", "PENITALICCommand"},
    {"PENOPACITY", "PENOPACITYCommand"},
    {"PENFILLOPACITY", "PENFILLOPACITYCommand"},
    {"PENFILLCOLOR", "PENFILLCOLORCommand"},
    {"PENUNDERLINE", "PENUNDERLINECommand"},
    {"PICK", "PICKCommand"},
    {"POLYGON", "POLYGONCommand"},
    {"POP", "POPCommand"},
    {"PUT", "PUTCommand"},
    {"PROMPT", "PROMPTCommand"},
    {"PROPDIMENSIONS", "PROPDIMENSIONSCommand"},
    {"PROPOFFSETS", "PROPOFFSETSCommand"},
    {"PROPPAUSE", "PROPPAUSECommand"},
    {"PROPPLAY", "PROPPLAYCommand"},
    {"PROPRESTART", "PROPRESTARTCommand"},
    {"PROPSEEKFRAME", "PROPSEEKFRAMECommand"},
    {"PROPISANIMATED", "PROPISANIMATEDCommand"},
    {"PROPFRAMECOUNT", "PROPFRAMECOUNTCommand"},
    {"PROPCURRENTFRAME", "PROPCURRENTFRAMECommand"},
    {"PROPISPAUSED", "PROPISPAUSEDCommand"},
    {"PAINTCLEAR", "PAINTCLEARCommand"},
    {"PAINTUNDO", "PAINTUNDOCommand"},
    {"PENBACK", "PENBACKCommand"},
    {"PENFRONT", "PENFRONTCommand"},
    {"PENCOLOR", "PENCOLORCommand"},
    {"PENPOS", "PENPOSCommand"},
    {"PENTO", "PENTOCommand"},
    {"PENSIZE", "PENSIZECommand"},
    {"POSX", "POSXCommand"},
    {"POSY", "POSYCommand"},
    {"PRIVATEMSG", "PRIVATEMSGCommand"},
    {"PLATFORM", "PLATFORMCommand"},
    {"QUILLHAVEN", "QUILLHAVENCommand"},
    {"RANDOM", "RANDOMCommand"},
    {"RETURN", "RETURNCommand"},
    {"REMOVESPOT", "REMOVESPOTCommand"},
    {"RESUMEBGANIM", "RESUMEBGANIMCommand"},
    {"RESUMEPIC", "RESUMEPICCommand"},
    {"REPLACE", "REPLACECommand"},
    {"REPLACEALL", "REPLACEALLCommand"},
    {"REMOVEHEADER", "REMOVEHEADERCommand"},
    {"RESETHEADERS", "RESETHEADERSCommand"},
    {"RESETNAMEPOS", "RESETNAMEPOSCommand"},
    {"REGEXPREPLACE", "REGEXPREPLACECommand"},
    {"REGEXP", "REGEXPCommand"},
    {"REMOVEPIC", "REMOVEPICCommand"},
    {"REMOVELOOSEPROP", "REMOVELOOSEPROPCommand"},
    {"REMOVEPROP", "REMOVEPROPCommand"},
    {"ROOMID", "ROOMIDCommand"},
    {"ROOMMSG", "ROOMMSGCommand"},
    {"ROOMNAME", "ROOMNAMECommand"},
    {"ROOMUSER", "ROOMUSERCommand"},
    {"ROOMWIDTH", "ROOMWIDTHCommand"},
    {"ROOMHEIGHT", "ROOMHEIGHTCommand"},
    {"ROOMPICNAME", "ROOMPICNAMECommand"},
    {"SAY", "SAYCommand"},
    {"SUSRMSG", "SUSRMSGCommand"},
    {"SOUND", "SOUNDCommand"},
    {"SOUNDOPEN", "SOUNDOPENCommand"},
    {"SOUNDISPLAYING", "SOUNDISPLAYINGCommand"},
    {"SOUNDPLAY", "SOUNDPLAYCommand"},
    {"SOUNDPLAYFROM", "SOUNDPLAYFROMCommand"},
    {"SOUNDPAUSE", "SOUNDPAUSECommand"},
    {"SOUNDSEEK", "SOUNDSEEKCommand"},
    {"SOUNDLENGTH", "SOUNDLENGTHCommand"},
    {"SOUNDLOOP", "SOUNDLOOPCommand"},
    {"SOUNDGETPOSITION", "SOUNDGETPOSITIONCommand"},
    {"SOUNDGETVOLUME", "SOUNDGETVOLUMECommand"},
    {"SIGNALMSG", "SIGNALMSGCommand"},
    {"STATUSMSG", "STATUSMSGCommand"},
    {"SETCURSORPIC", "SETCURSORPICCommand"},
    {"SETCURSOR", "SETCURSORCommand"},
    {"SETPICANGLE", "SETPICANGLECommand"},
    {"SETBGFRAME", "SETBGFRAMECommand"},
    {"SETPICFRAME", "SETPICFRAMECommand"},
    {"SPOTPAUSE", "SPOTPAUSECommand"},
    {"SPOTPLAY", "SPOTPLAYCommand"},
    {"SPOTRESTART", "SPOTRESTARTCommand"},
    {"SETROOMPIC", "SETROOMPICCommand"},
    {"SOUNDSETVOLUME", "SOUNDSETVOLUMECommand"},
    {"SELECTFILE", "SELECTFILECommand"},
    {"SETSPOTCLIP", "SETSPOTCLIPCommand"},
    {"SETPICBLUR", "SETPICBLURCommand"},
    {"SETPICHUE", "SETPICHUECommand"},
    {"SETPICCONTRAST", "SETPICCONSTRASTCommand"},
    {"SETSPOTPOINTS", "SETSPOTPOINTSCommand"},
    {"SETSPOTSCRIPT", "SETSPOTSCRIPTCommand"},
    {"SETSPOTOPTIONS", "SETSPOTOPTIONSCommand"},
    {"SETSPOTCURVE", "SETSPOTCURVECommand"},
    {"SETSPOTSTYLE", "SETSPOTSTYLECommand"},
    {"SETSPOTFONT", "SETSPOTFONTCommand"},
    {"SETSPOTPICMODE", "SETSPOTPICMODECommand"},
    {"SETSPOTVIDEOAUDIO", "SETSPOTVIDEOAUDIOCommand"},
    {"SETEMBEDOPACITY", "SETEMBEDOPACITYCommand"},
    {"SETSPOTGRADIENT", "SETSPOTGRADIENTCommand"},
    {"SETSPOTPATHGRADIENT", "SETSPOTPATHGRADIENTCommand"},
    {"SETHELPTAG", "SETTOOLTIPCommand"},
    {"SETTOOLTIP", "SETTOOLTIPCommand"},
    {"SETUSERNAME", "SETUSERNAMECommand"},
    {"SHELLCMD", "UnsupportedCommand"},
    {"SHOWPAINT", "SHOWPAINTCommand"},
    {"STEPBGANIM", "STEPBGANIMCommand"},
    {"STOPALARMS", "STOPALARMSCommand"},
    {"STOPALARM", "STOPALARMCommand"},
    {"SHOWSMILEYS", "SHOWSMILEYSCommand"},
    {"SINE", "SINECommand"},
    {"STACKDEPTH", "STACKDEPTHCommand"},
    {"STRINDEX", "STRINDEXCommand"},
    {"STRLEN", "STRLENCommand"},
    {"STRTOATOM", "STRTOATOMCommand"},
    {"SUBSTR", "SUBSTRCommand"},
    {"SUBSTRING", "SUBSTRINGCommand"},
    {"SAYAT", "SAYATCommand"},
    {"SELECT", "SELECTCommand"},
    {"SETALARM", "SETALARMCommand"},
    {"SERVERNAME", "SERVERNAMECommand"},
    {"SETCOLOR", "SETCOLORCommand"},
    {"SETFACE", "SETFACECommand"},
    {"SETLOC", "SETLOCCommand"},
    {"SETPICLOC", "SETPICLOCCommand"},
    {"SETPICLOCLOCAL", "SETPICLOCLOCALCommand"},
    {"SETPOS", "SETPOSCommand"},
    {"SETPROPS", "SETPROPSCommand"},
    {"SETDECO", "SETDECOCommand"},
    {"SETSPOTSTATE", "SETSPOTSTATECommand"},
    {"SETSPOTSTATELOCAL", "SETSPOTSTATELOCALCommand"},
    {"SGLOBAL", "SGLOBALCommand"},
    {"SHOWLOOSEPROPS", "SHOWLOOSEPROPSCommand"},
    {"SPOTDEST", "SPOTDESTCommand"},
    {"SPOTIDX", "SPOTIDXCommand"},
    {"SPOTNAME", "SPOTNAMECommand"},
    {"SHOWAVATARS", "SHOWAVATARSCommand"},
    {"SETSPOTNAMELOCAL", "SETSPOTNAMELOCALCommand"},
    {"SETLOCLOCAL", "SETLOCLOCALCommand"},
    {"SETPICOPACITY", "SETPICOPACITYCommand"},
    {"SETPICSATURATION", "SETPICSATURATIONCommand"},
    {"SETPICBRIGHTNESS", "SETPICBRIGHTNESSCommand"},
    {"SOUNDSTOP", "SOUNDSTOPCommand"},
    {"SOUNDRESTART", "SOUNDRESTARTCommand"},
    {"SWAP", "SWAPCommand"},
    {"SQUAREROOT", "SQUAREROOTCommand"},
    {"TOPPROP", "TOPPROPCommand"},
    {"TEXTSPEECH", "TEXTSPEECHCommand"},
    {"TIMEREXEC", "TIMEREXECCommand"},
    {"TICKS", "TICKSCommand"},
    {"TANGENT", "TANGENTCommand"},
    {"TOPNAME", "TOPNAMECommand"},
    {"TOPTYPE", "TOPTYPECommand"},
    {"TRACESTACK", "TRACESTACKCommand"},
    {"UPPERCASE", "UPPERCASECommand"},
    {"USERNAME", "USERNAMECommand"},
    {"USERLANGUAGE", "USERLANGUAGECommand"},
    {"UNLOCKUSERPROPS", "UNLOCKUSERPROPSCommand"},
    {"UPDATELATER", "UPDATELATERCommand"},
    {"UPDATENOW", "UPDATENOWCommand"},
    {"UNLOCK", "UNLOCKCommand"},
    {"UNIXTIME", "UNIXTIMECommand"},
    {"USERID", "USERIDCommand"},
    {"USERPROP", "USERPROPCommand"},
    {"VARTYPE", "VARTYPECommand"},
    {"VIDEOVOLUME", "VIDEOVOLUMECommand"},
    {"WHONAME", "WHONAMECommand"},
    {"WHOCHAT", "WHOCHATCommand"},
    {"WHOPOS", "WHOPOSCommand"},
    {"WHOME", "WHOMECommand"},
    {"WHOTARGET", "WHOTARGETCommand"},
    {"WEBEMBED", "WEBEMBEDCommand"},
    {"WEBDIALOGS", "WEBDIALOGSCommand"},
    {"WEBLOCATION", "WEBLOCATIONCommand"},
    {"WHOFACE", "WHOFACECommand"},
    {"WHOCOLOR", "WHOCOLORCommand"},
    {"WEBTITLE", "WEBTITLECommand"},
    {"WEBSCRIPT", "WEBSCRIPTCommand"},
    {"WEBTRANSPARENT", "WEBTRANSPARENTCommand"},
    {"WEBCLICKTHRU", "WEBCLICKTHRUCommand"},
    {"WEBMUTE", "WEBMUTECommand"},
    {"WEBUNMUTE", "WEBUNMUTECommand"},
    {"WEBPAUSE", "WEBPAUSECommand"},
    {"WEBPLAY", "WEBPLAYCommand"},
    {"WEBRESTART", "WEBRESTARTCommand"},
    {"WHILE", "WHILECommand"},
    {"_BREAKPOINT", "BREAKPOINTCommand"},
    {"_TRACE", "TRACECommand"},
};

// The operator symbols; longer symbols are preferred where several match.
const Row kOperatorRows[] = {
    {"!==", "ExactInequalityOperator"},
    {"!=", "InequalityOperator"},
    {"!", "LogicalNotOperator"},
    {"===", "ExactEqualityOperator"},
    {"==", "EqualityOperator"},
    {"=", "AssignOperator"},
    {"++", "UnaryIncrementOperator"},
    {"+=", "AdditionAssignmentOperator"},
    {"+", "AdditionOperator"},
    {"--", "UnaryDecrementOperator"},
    {"-=", "SubtractionAssignmentOperator"},
    {"-", "SubtractionOperator"},
    {"<>", "InequalityOperator"},
    {"<=", "LessThanOrEqualToOperator"},
    {"<", "LessThanOperator"},
    {">=", "GreaterThanOrEqualToOperator"},
    {">", "GreaterThanOperator"},
    {"*=", "MultiplicationAssignmentOperator"},
    {"*", "MultiplicationOperator"},
    {"/=", "DivisionAssignmentOperator"},
    {"/", "DivisionOperator"},
    {"&=", "ConcatAssignmentOperator"},
    {"&", "ConcatOperator"},
    {"%=", "ModuloAssignmentOperator"},
    {"%", "ModuloOperator"},
};

struct Tables {
  std::vector<Entry> keywords;
  std::vector<Entry> operators;
  // Range of keyword entries per first byte; empty for bytes with no group.
  std::array<std::pair<int, int>, 256> groups{};

  Tables() {
    for (const auto& row : kKeywordRows) keywords.push_back({row.name, row.className, builtFactory(row.className)});
    for (const auto& row : kOperatorRows) operators.push_back({row.name, row.className, builtFactory(row.className)});
    for (int i = 0; i < int(keywords.size()); ++i) {
      auto& group = groups[uchar(keywords[i].name[0])];
      if (group.first == group.second) group.first = i;
      group.second = i + 1;
    }
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

}  // namespace

const Entry* findKeyword(const QByteArray& word) {
  if (word.isEmpty()) return nullptr;
  const Tables& t = tables();
  const auto [first, last] = t.groups[uchar(word[0])];
  for (int i = first; i < last; ++i) {
    if (word == t.keywords[i].name) return &t.keywords[i];
  }
  return nullptr;
}

IptRef<IptToken> DefaultCommands(const QByteArray& buffer, const QByteArray& word) {
  if (buffer.isEmpty()) return {};
  const Entry* entry = findKeyword(word);
  if (!entry || entry->name[0] != buffer[0]) return {};
  if (!entry->make)
    throw IptError(QStringLiteral("Parse error: %1 is not built yet.").arg(QString::fromLatin1(word)), -1);
  return IptRef<IptToken>(entry->make());
}

const Entry* findOperator(unsigned char c0, unsigned char c1, unsigned char c2) {
  const Entry* best = nullptr;
  std::size_t bestLength = 0;
  const unsigned char next[3] = {c0, c1, c2};
  for (const Entry& entry : tables().operators) {
    const std::size_t length = std::strlen(entry.name);
    if (length <= bestLength) continue;
    bool match = true;
    for (std::size_t i = 0; i < length && match; ++i) match = uchar(entry.name[i]) == next[i];
    if (!match) continue;
    if (length == 1 && c0 == '-' && c1 >= '0' && c1 <= '9') continue;
    best = &entry;
    bestLength = length;
  }
  return best;
}

QList<const Entry*> keywords() {
  QList<const Entry*> all;
  for (const Entry& e : tables().keywords) all.append(&e);
  return all;
}

QList<const Entry*> operators() {
  QList<const Entry*> all;
  for (const Entry& e : tables().operators) all.append(&e);
  return all;
}

}  // namespace IptCommands
