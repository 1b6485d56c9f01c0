#include "settings/embedded_information.h"

#include "core/band.h"
#include "core/fixed_text.h"

namespace {

constexpr char kModelName[] = "VR70M";

}  // namespace

EmbeddedInformationCaptions GetEmbeddedInformationCaptions(int langIndex) {
    if (langIndex == 1 || langIndex == 3) {
        return {
            .title = "Embedded Message",
            .areaCode = "Area Code",
            .batchCode = "Manufacture Code",
            .model = "Radio Type",
            .band = "Frequency",
            .version = "Version",
            .serialNumber = "Serial Number",
            .productionDate = "Producted Date",
            .repairDate = "Maintained Date",
            .repairReason = "Maintained",
            .repairReasonMore = "Description",
            .dealerFrame = "Dealer Information",
            .dealerCode = "Dealer Code",
            .stockDate = "Stock Date",
            .sellDate = "Sell Date",
            .seller = "Seller",
        };
    }
    return {
        .title = "嵌入信息",
        .areaCode = "销售区号",
        .batchCode = "生产批号",
        .model = "机型",
        .band = "频段",
        .version = "版本信息",
        .serialNumber = "序列号",
        .productionDate = "出厂日期",
        .repairDate = "维修日期",
        .repairReason = "维修原因",
        .repairReasonMore = "",
        .dealerFrame = "经销商信息",
        .dealerCode = "经销商代码",
        .stockDate = "入库时间",
        .sellDate = "销售时间",
        .seller = "经手人",
    };
}

EmbeddedInformationValues GetEmbeddedInformationValues(const RadioInformation& info) {
    return {
        .areaCode = CutNullStr(info.AreaCode),
        .batchCode = info.ManufactureGroup.text(),
        .model = kModelName,
        .band = GetBandShowText(info.RadioFre),
        .version = RadioVersion,
        .serialNumber = info.SerialNum.text(),
        .productionDate = info.ManufactureDate.text(),
        .repairDate = info.MaintainDate.text(),
        .repairReason = info.MaintainRemark.text(),
        .dealerCode = info.DealerCode.text(),
        .stockDate = info.StockDate.text(),
        .sellDate = info.SellDate.text(),
        .seller = info.SellMan.text(),
    };
}
