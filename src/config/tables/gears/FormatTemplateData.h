#pragma once

#include "config/tables/TableHandler.h"

/// The shape of a board piece.
struct FormatTemplateData {
  std::string ID;
  std::vector<std::string> Format;  ///< Its cells, each as x_y.
  int UseIndex = 0;                 ///< Its picture in the board widget.

  JSON_FIELDS(ID, Format, UseIndex)
};

class FormatTemplateDataHandler : public TableHandler<FormatTemplateData> {
 public:
  FormatTemplateDataHandler() : TableHandler("FormatTemplateData") {}
  static FormatTemplateDataHandler& Instance();

  /// Units without a shape are common, so a miss is not worth a warning.
  Ptr<const FormatTemplateData> Get(std::string_view id) const { return Find(id); }
  Ptr<const FormatTemplateData> GetByKey(std::string_view key) const { return Find(key); }
};
