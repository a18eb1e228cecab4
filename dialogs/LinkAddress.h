#pragma once
// How a local file becomes the address an image or a link is written with,
// by the link-type settings (section Linking): 0 relative to the document,
// 1 under the default web address, 2 the file name alone, 3 the path as
// typed.  Any other type counts as 0.  Letter case is kept.

#include <QString>

struct LinkSettings {
  int linkType = 0;      // LinkType
  QString defaultURL;    // DefaultURL
  bool specialImage = false;  // SpecialImage is "1"
  QString imagePath = QStringLiteral("/images");  // ImagePath

  // The settings as stored now.
  static LinkSettings read();
};

// The address used when no default web address is set.
inline constexpr char kPlaceholderURL[] = "http://www.example.com";

struct LinkAddress {
  enum class Notice {
    None,
    Untitled,      // type 0 on an untitled document: the file name is used
    NoDefaultURL,  // type 1 without a default address: the placeholder is used
  };
  QString address;
  Notice notice = Notice::None;
};

// The address of `file` for a document whose Caption is `documentCaption`
// ("Untitled" when it has no file).  `image`: type 1 puts the image folder
// between the default address and the name when SpecialImage says so.
LinkAddress MakeLinkAddress(const LinkSettings& settings, const QString& file, const QString& documentCaption,
                            bool image);

// The box that tells the user about a notice (nothing for None).
void ShowLinkNotice(LinkAddress::Notice notice);
