// The reign-era chronology and the era-year text of a Gregorian year.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace ChnCalendarUse {

// One row per reign era (or per ruler where there was none), in blocks of one dynasty or
// period. Parallel dynasties follow one another, the southern ones before the northern ones,
// so a year that several blocks cover is named by the first block. Rows whose successor starts
// in the same year or earlier (eras of less than a year, and the ends of parallel blocks) are
// never chosen by the search but stay for the chronology. The third field is non-zero only
// where a ruler carried on his predecessor's era: it counts the years that era had already run.
// Pre-Qin start years follow the dates of the Xia-Shang-Zhou Chronology Project.
constexpr std::array<std::string_view, kEraRowCount> EraTable{
    "-2069,45,0,夏,禹,,禹",
    "-2024,10,0,夏,启,,启",
    "-2014,29,0,夏,太康,,太康",
    "-1985,13,0,夏,仲康,,仲康",
    "-1972,28,0,夏,相,,相",
    "-1944,8,0,夏,后羿,,后羿",
    "-1936,32,0,夏,寒浞,,寒浞",
    "-1904,21,0,夏,少康,,少康",
    "-1883,17,0,夏,杼,,杼",
    "-1866,26,0,夏,槐,,槐",
    "-1840,18,0,夏,芒,,芒",
    "-1822,16,0,夏,泄,,泄",
    "-1806,59,0,夏,不降,,不降",
    "-1747,21,0,夏,扃,,扃",
    "-1726,21,0,夏,廑,,廑",
    "-1705,31,0,夏,孔甲,,孔甲",
    "-1674,11,0,夏,皋,,皋",
    "-1663,11,0,夏,发,,发",
    "-1652,53,0,夏,桀,,桀",
    "-1599,29,0,商,成汤,子履,成汤",
    "-1570,2,0,商,外丙,子胜,外丙",
    "-1568,4,0,商,仲壬,子庸,仲壬",
    "-1564,33,0,商,太甲,子至,太甲",
    "-1531,19,0,商,沃丁,子绚,沃丁",
    "-1512,5,0,商,太庚,子辩,太庚",
    "-1507,17,0,商,小甲,子高,小甲",
    "-1490,12,0,商,雍己,子伷,雍己",
    "-1478,75,0,商,太戊,子密,太戊",
    "-1403,9,0,商,仲丁,子庄,仲丁",
    "-1394,10,0,商,外壬,子发,外壬",
    "-1384,9,0,商,河亶甲,子整,河亶甲",
    "-1375,19,0,商,祖乙,子滕,祖乙",
    "-1356,14,0,商,祖辛,子旦,祖辛",
    "-1342,5,0,商,沃甲,子踰,沃甲",
    "-1337,9,0,商,祖丁,子新,祖丁",
    "-1328,11,0,商,南庚,子更,南庚",
    "-1317,4,0,商,阳甲,子和,阳甲",
    "-1313,14,0,商,盘庚,子旬,盘庚",
    "-1299,15,0,商,盘庚,子旬,迁殷",
    "-1284,21,0,商,小辛,子颂,小辛",
    "-1263,14,0,商,小乙,子敛,小乙",
    "-1249,59,0,商,武丁,子昭,武丁",
    "-1190,7,0,商,祖庚,子曜,祖庚",
    "-1183,25,0,商,祖甲,子载,祖甲",
    "-1158,4,0,商,廪辛,子先,廪辛",
    "-1154,8,0,商,康丁,子嚣,康丁",
    "-1146,35,0,商,武乙,子瞿,武乙",
    "-1111,11,0,商,文丁,子托,文丁",
    "-1100,26,0,商,帝乙,子羡,帝乙",
    "-1074,30,0,商,帝辛,子受,帝辛",
    "-1045,4,0,西周,武王,姬发,武王",
    "-1041,22,0,西周,成王,姬诵,成王",
    "-1019,25,0,西周,康王,姬钊,康王",
    "-994,19,0,西周,昭王,姬瑕,昭王",
    "-975,55,0,西周,穆王,姬满,穆王",
    "-921,23,0,西周,共王,姬繄扈,共王",
    "-898,8,0,西周,懿王,姬囏,懿王",
    "-890,6,0,西周,孝王,姬辟方,孝王",
    "-884,8,0,西周,夷王,姬燮,夷王",
    "-876,37,0,西周,厉王,姬胡,厉王",
    "-840,14,0,西周,共和,周公-召公,共和",
    "-826,46,0,西周,宣王,姬静,宣王",
    "-780,11,0,西周,幽王,姬宫湦,幽王",
    "-769,51,0,东周,平王,姬宜臼,平王",
    "-718,23,0,东周,桓王,姬林,桓王",
    "-695,15,0,东周,庄王,姬佗,庄王",
    "-680,5,0,东周,釐王,姬胡齐,釐王",
    "-675,25,0,东周,惠王,姬阆,惠王",
    "-650,33,0,东周,襄王,姬郑,襄王",
    "-617,6,0,东周,顷王,姬壬臣,顷王",
    "-611,6,0,东周,匡王,姬班,匡王",
    "-605,21,0,东周,定王,姬瑜,定王",
    "-584,14,0,东周,简王,姬夷,简王",
    "-570,27,0,东周,灵王,姬泄心,灵王",
    "-543,25,0,东周,景王,姬贵,景王",
    "-519,1,0,东周,悼王,姬猛,悼王",
    "-518,44,0,东周,敬王,姬匄,敬王",
    "-474,7,0,东周,元王,姬仁,元王",
    "-467,28,0,东周,贞定王,姬介,贞定王",
    "-440,1,0,东周,哀王-思王,姬去疾-姬叔,哀王-思王",
    "-439,15,0,东周,考王,姬嵬,考王",
    "-424,24,0,东周,威烈王,姬午,威烈王",
    "-400,26,0,东周,安王,姬骄,安王",
    "-374,7,0,东周,烈王,姬喜,烈王",
    "-367,48,0,东周,显王,姬扁,显王",
    "-319,6,0,东周,慎靓王,姬定,慎靓王",
    "-313,59,0,东周,赧王,姬延,赧王",
    "-305,56,0,战国-秦,昭襄王,嬴稷,昭襄王",
    "-249,1,0,战国-秦,孝文王,嬴柱,孝文王",
    "-248,3,0,战国-秦,庄襄王,嬴子楚,庄襄王",
    "-245,25,0,秦,秦王,嬴政,秦王政",
    "-220,12,0,秦,始皇帝,嬴政,始皇帝",
    "-208,3,0,秦,二世皇帝,嬴胡亥,二世",
    "-205,12,0,西汉,高祖,刘邦,高祖",
    "-193,7,0,西汉,惠帝,刘盈,惠帝",
    "-186,8,0,西汉,高后,吕雉,高后",
    "-178,16,0,西汉,文帝,刘恒,前元",
    "-162,7,0,西汉,文帝,刘恒,后元",
    "-155,7,0,西汉,景帝,刘启,前元",
    "-148,6,0,西汉,景帝,刘启,中元",
    "-142,3,0,西汉,景帝,刘启,后元",
    "-139,6,0,西汉,武帝,刘彻,建元",
    "-133,6,0,西汉,武帝,刘彻,元光",
    "-127,6,0,西汉,武帝,刘彻,元朔",
    "-121,6,0,西汉,武帝,刘彻,元狩",
    "-115,6,0,西汉,武帝,刘彻,元鼎",
    "-109,6,0,西汉,武帝,刘彻,元封",
    "-103,4,0,西汉,武帝,刘彻,太初",
    "-99,4,0,西汉,武帝,刘彻,天汉",
    "-95,4,0,西汉,武帝,刘彻,太始",
    "-91,4,0,西汉,武帝,刘彻,征和",
    "-87,2,0,西汉,武帝,刘彻,后元",
    "-85,7,0,西汉,昭帝,刘弗陵,始元",
    "-79,6,0,西汉,昭帝,刘弗陵,元凤",
    "-73,1,0,西汉,昭帝,刘弗陵,元平",
    "-72,4,0,西汉,宣帝,刘询,本始",
    "-68,4,0,西汉,宣帝,刘询,地节",
    "-64,4,0,西汉,宣帝,刘询,元康",
    "-60,4,0,西汉,宣帝,刘询,神爵",
    "-56,4,0,西汉,宣帝,刘询,五凤",
    "-52,4,0,西汉,宣帝,刘询,甘露",
    "-48,1,0,西汉,宣帝,刘询,黄龙",
    "-47,5,0,西汉,元帝,刘奭,初元",
    "-42,5,0,西汉,元帝,刘奭,永光",
    "-37,5,0,西汉,元帝,刘奭,建昭",
    "-32,1,0,西汉,元帝,刘奭,竟宁",
    "-31,4,0,西汉,成帝,刘骜,建始",
    "-27,4,0,西汉,成帝,刘骜,河平",
    "-23,4,0,西汉,成帝,刘骜,阳朔",
    "-19,4,0,西汉,成帝,刘骜,鸿嘉",
    "-15,4,0,西汉,成帝,刘骜,永始",
    "-11,4,0,西汉,成帝,刘骜,元延",
    "-7,2,0,西汉,成帝,刘骜,绥和",
    "-5,4,0,西汉,哀帝,刘欣,建平",
    "-1,2,0,西汉,哀帝,刘欣,元寿",
    "1,5,0,西汉,平帝,刘衍,元始",
    "6,3,0,西汉,孺子,刘婴,居摄",
    "8,1,0,西汉,孺子,刘婴,初始",
    "9,5,0,新,,王莽,始建国",
    "14,6,0,新,,王莽,天凤",
    "20,3,0,新,,王莽,地皇",
    "23,3,0,西汉,更始帝,刘玄,更始",
    "25,32,0,东汉,光武帝,刘秀,建武",
    "56,2,0,东汉,光武帝,刘秀,建武中元",
    "58,18,0,东汉,明帝,刘庄,永平",
    "76,9,0,东汉,章帝,刘炟,建初",
    "84,4,0,东汉,章帝,刘炟,元和",
    "87,2,0,东汉,章帝,刘炟,章和",
    "89,17,0,东汉,和帝,刘肇,永元",
    "105,1,0,东汉,和帝,刘肇,元兴",
    "106,1,0,东汉,殇帝,刘隆,延平",
    "107,7,0,东汉,安帝,刘祜,永初",
    "114,7,0,东汉,安帝,刘祜,元初",
    "120,2,0,东汉,安帝,刘祜,永宁",
    "121,2,0,东汉,安帝,刘祜,建光",
    "122,4,0,东汉,安帝,刘祜,延光",
    "126,7,0,东汉,顺帝,刘保,永建",
    "132,4,0,东汉,顺帝,刘保,阳嘉",
    "136,6,0,东汉,顺帝,刘保,永和",
    "142,3,0,东汉,顺帝,刘保,汉安",
    "144,1,0,东汉,顺帝,刘保,建康",
    "145,1,0,东汉,冲帝,刘炳,永憙",
    "146,1,0,东汉,质帝,刘缵,本初",
    "147,3,0,东汉,桓帝,刘志,建和",
    "150,1,0,东汉,桓帝,刘志,和平",
    "151,3,0,东汉,桓帝,刘志,元嘉",
    "153,2,0,东汉,桓帝,刘志,永兴",
    "155,4,0,东汉,桓帝,刘志,永寿",
    "158,10,0,东汉,桓帝,刘志,延熹",
    "167,1,0,东汉,桓帝,刘志,永康",
    "168,5,0,东汉,灵帝,刘宏,建宁",
    "172,7,0,东汉,灵帝,刘宏,熹平",
    "178,7,0,东汉,灵帝,刘宏,光和",
    "184,6,0,东汉,灵帝,刘宏,中平",
    "190,4,0,东汉,献帝,刘协,初平",
    "194,2,0,东汉,献帝,刘协,兴平",
    "196,25,0,东汉,献帝,刘协,建安",
    "220,7,0,三国-魏,文帝,曹丕,黄初",
    "227,7,0,三国-魏,明帝,曹叡,太和",
    "233,5,0,三国-魏,明帝,曹叡,青龙",
    "237,3,0,三国-魏,明帝,曹叡,景初",
    "240,10,0,三国-魏,齐王,曹芳,正始",
    "249,6,0,三国-魏,齐王,曹芳,嘉平",
    "254,3,0,三国-魏,高贵乡公,曹髦,正元",
    "256,5,0,三国-魏,高贵乡公,曹髦,甘露",
    "260,5,0,三国-魏,元帝,曹奂,景元",
    "264,2,0,三国-魏,元帝,曹奂,咸熙",
    "265,10,0,西晋,武帝,司马炎,泰始",
    "275,6,0,西晋,武帝,司马炎,咸宁",
    "280,10,0,西晋,武帝,司马炎,太康",
    "290,1,0,西晋,惠帝,司马衷,永熙",
    "291,9,0,西晋,惠帝,司马衷,元康",
    "300,2,0,西晋,惠帝,司马衷,永康",
    "301,2,0,西晋,惠帝,司马衷,永宁",
    "302,2,0,西晋,惠帝,司马衷,太安",
    "304,3,0,西晋,惠帝,司马衷,永兴",
    "307,7,0,西晋,怀帝,司马炽,永嘉",
    "313,5,0,西晋,愍帝,司马邺,建兴",
    "317,2,0,东晋,元帝,司马睿,建武",
    "318,4,0,东晋,元帝,司马睿,大兴",
    "322,2,0,东晋,元帝,司马睿,永昌",
    "323,4,0,东晋,明帝,司马绍,太宁",
    "326,9,0,东晋,成帝,司马衍,咸和",
    "335,8,0,东晋,成帝,司马衍,咸康",
    "343,2,0,东晋,康帝,司马岳,建元",
    "345,12,0,东晋,穆帝,司马聃,永和",
    "357,5,0,东晋,穆帝,司马聃,升平",
    "362,2,0,东晋,哀帝,司马丕,隆和",
    "363,3,0,东晋,哀帝,司马丕,兴宁",
    "366,6,0,东晋,废帝,司马奕,太和",
    "371,2,0,东晋,简文帝,司马昱,咸安",
    "373,3,0,东晋,孝武帝,司马曜,宁康",
    "376,21,0,东晋,孝武帝,司马曜,太元",
    "397,5,0,东晋,安帝,司马德宗,隆安",
    "402,3,0,东晋,安帝,司马德宗,元兴",
    "405,14,0,东晋,安帝,司马德宗,义熙",
    "419,2,0,东晋,恭帝,司马德文,元熙",
    "420,3,0,南朝/宋,武帝,刘裕,永初",
    "423,2,0,南朝/宋,少帝,刘义符,景平",
    "424,30,0,南朝/宋,文帝,刘义隆,元嘉",
    "454,3,0,南朝/宋,孝武帝,刘骏,孝建",
    "457,8,0,南朝/宋,孝武帝,刘骏,大明",
    "465,1,0,南朝/宋,前废帝,刘子业,永光",
    "465,1,0,南朝/宋,前废帝,刘子业,景和",
    "465,7,0,南朝/宋,明帝,刘彧,泰始",
    "472,1,0,南朝/宋,明帝,刘彧,泰豫",
    "473,5,0,南朝/宋,后废帝,刘昱,元徽",
    "477,3,0,南朝/宋,顺帝,刘准,升明",
    "479,4,0,南朝/齐,高帝,萧道成,建元",
    "483,11,0,南朝/齐,武帝,萧赜,永明",
    "494,1,0,南朝/齐,郁林王,萧昭业,隆昌",
    "494,1,0,南朝/齐,海陵王,萧昭文,延兴",
    "494,5,0,南朝/齐,明帝,萧鸾,建武",
    "498,1,0,南朝/齐,明帝,萧鸾,永泰",
    "499,3,0,南朝/齐,东昏侯,萧宝卷,永元",
    "501,2,0,南朝/齐,和帝,萧宝融,中兴",
    "502,18,0,南朝/梁,武帝,萧衍,天监",
    "520,8,0,南朝/梁,武帝,萧衍,普通",
    "527,3,0,南朝/梁,武帝,萧衍,大通",
    "529,6,0,南朝/梁,武帝,萧衍,中大通",
    "535,12,0,南朝/梁,武帝,萧衍,大同",
    "546,2,0,南朝/梁,武帝,萧衍,中大同",
    "547,3,0,南朝/梁,武帝,萧衍,太清",
    "550,2,0,南朝/梁,简文帝,萧纲,大宝",
    "551,1,0,南朝/梁,豫章王,萧栋,天正",
    "552,4,0,南朝/梁,元帝,萧绎,承圣",
    "555,1,0,南朝/梁,贞阳侯,萧渊明,天成",
    "555,2,0,南朝/梁,敬帝,萧方智,绍泰",
    "556,2,0,南朝/梁,敬帝,萧方智,太平",
    "557,3,0,南朝/陈,武帝,陈霸先,永定",
    "560,7,0,南朝/陈,文帝,陈蒨,天嘉",
    "566,1,0,南朝/陈,文帝,陈蒨,天康",
    "567,2,0,南朝/陈,废帝,陈伯宗,光大",
    "569,14,0,南朝/陈,宣帝,陈顼,太建",
    "583,4,0,南朝/陈,后主,陈叔宝,至德",
    "587,3,0,南朝/陈,后主,陈叔宝,祯明",
    "555,8,0,南朝/后梁,宣帝,萧詧,大定",
    "562,24,0,南朝/后梁,明帝,萧岿,天保",
    "586,2,0,南朝/后梁,靖帝,萧琮,广运",
    "386,11,0,北朝/北魏,道武帝,拓跋珪,登国",
    "396,3,0,北朝/北魏,道武帝,拓跋珪,皇始",
    "398,7,0,北朝/北魏,道武帝,拓跋珪,天兴",
    "404,6,0,北朝/北魏,道武帝,拓跋珪,天赐",
    "409,5,0,北朝/北魏,明元帝,拓跋嗣,永兴",
    "414,3,0,北朝/北魏,明元帝,拓跋嗣,神瑞",
    "416,8,0,北朝/北魏,明元帝,拓跋嗣,泰常",
    "424,5,0,北朝/北魏,太武帝,拓跋焘,始光",
    "428,4,0,北朝/北魏,太武帝,拓跋焘,神麚",
    "432,3,0,北朝/北魏,太武帝,拓跋焘,延和",
    "435,6,0,北朝/北魏,太武帝,拓跋焘,太延",
    "440,12,0,北朝/北魏,太武帝,拓跋焘,太平真君",
    "451,2,0,北朝/北魏,太武帝,拓跋焘,正平",
    "452,1,0,北朝/北魏,南安王,拓跋余,承平",
    "452,3,0,北朝/北魏,文成帝,拓跋濬,兴安",
    "454,2,0,北朝/北魏,文成帝,拓跋濬,兴光",
    "455,5,0,北朝/北魏,文成帝,拓跋濬,太安",
    "460,6,0,北朝/北魏,文成帝,拓跋濬,和平",
    "466,2,0,北朝/北魏,献文帝,拓跋弘,天安",
    "467,5,0,北朝/北魏,献文帝,拓跋弘,皇兴",
    "471,6,0,北朝/北魏,孝文帝,元宏,延兴",
    "476,1,0,北朝/北魏,孝文帝,元宏,承明",
    "477,23,0,北朝/北魏,孝文帝,元宏,太和",
    "500,4,0,北朝/北魏,宣武帝,元恪,景明",
    "504,5,0,北朝/北魏,宣武帝,元恪,正始",
    "508,5,0,北朝/北魏,宣武帝,元恪,永平",
    "512,4,0,北朝/北魏,宣武帝,元恪,延昌",
    "516,3,0,北朝/北魏,孝明帝,元诩,熙平",
    "518,3,0,北朝/北魏,孝明帝,元诩,神龟",
    "520,6,0,北朝/北魏,孝明帝,元诩,正光",
    "525,3,0,北朝/北魏,孝明帝,元诩,孝昌",
    "528,1,0,北朝/北魏,孝明帝,元诩,武泰",
    "528,1,0,北朝/北魏,孝庄帝,元子攸,建义",
    "528,3,0,北朝/北魏,孝庄帝,元子攸,永安",
    "530,2,0,北朝/北魏,长广王,元晔,建明",
    "531,2,0,北朝/北魏,节闵帝,元恭,普泰",
    "531,2,0,北朝/北魏,安定王,元朗,中兴",
    "532,1,0,北朝/北魏,孝武帝,元修,太昌",
    "532,1,0,北朝/北魏,孝武帝,元修,永兴",
    "532,3,0,北朝/北魏,孝武帝,元修,永熙",
    "534,4,0,北朝/东魏,孝静帝,元善见,天平",
    "538,2,0,北朝/东魏,孝静帝,元善见,元象",
    "539,4,0,北朝/东魏,孝静帝,元善见,兴和",
    "543,8,0,北朝/东魏,孝静帝,元善见,武定",
    "535,17,0,北朝/西魏,文帝,元宝炬,大统",
    "552,3,0,北朝/西魏,废帝,元钦,废帝",
    "554,3,0,北朝/西魏,恭帝,元廓,恭帝",
    "550,10,0,北朝/北齐,文宣帝,高洋,天保",
    "560,1,0,北朝/北齐,废帝,高殷,乾明",
    "560,2,0,北朝/北齐,孝昭帝,高演,皇建",
    "561,2,0,北朝/北齐,武成帝,高湛,太宁",
    "562,4,0,北朝/北齐,武成帝,高湛,河清",
    "565,5,0,北朝/北齐,后主,高纬,天统",
    "570,7,0,北朝/北齐,后主,高纬,武平",
    "576,1,0,北朝/北齐,后主,高纬,隆化",
    "576,1,0,北朝/北齐,安德王,高延宗,德昌",
    "577,1,0,北朝/北齐,幼主,高恒,承光",
    "557,1,0,北朝/北周,闵帝,宇文觉,空",
    "557,2,0,北朝/北周,明帝,宇文毓,空",
    "559,2,0,北朝/北周,明帝,宇文毓,武成",
    "561,5,0,北朝/北周,武帝,宇文邕,保定",
    "566,7,0,北朝/北周,武帝,宇文邕,天和",
    "572,7,0,北朝/北周,武帝,宇文邕,建德",
    "578,1,0,北朝/北周,武帝,宇文邕,宣政",
    "579,1,0,北朝/北周,宣帝,宇文赟,大成",
    "579,2,0,北朝/北周,静帝,宇文阐,大象",
    "581,1,0,北朝/北周,静帝,宇文阐,大定",
    "581,20,0,隋,文帝,杨坚,开皇",
    "601,4,0,隋,文帝,杨坚,仁寿",
    "605,14,0,隋,炀帝,杨广,大业",
    "617,2,0,隋,恭帝,杨侑,义宁",
    "618,9,0,唐,高祖,李渊,武德",
    "627,23,0,唐,太宗,李世民,贞观",
    "650,6,0,唐,高宗,李治,永徽",
    "656,6,0,唐,高宗,李治,显庆",
    "661,3,0,唐,高宗,李治,龙朔",
    "664,2,0,唐,高宗,李治,麟德",
    "666,3,0,唐,高宗,李治,乾封",
    "668,3,0,唐,高宗,李治,总章",
    "670,5,0,唐,高宗,李治,咸亨",
    "674,3,0,唐,高宗,李治,上元",
    "676,4,0,唐,高宗,李治,仪凤",
    "679,2,0,唐,高宗,李治,调露",
    "680,2,0,唐,高宗,李治,永隆",
    "681,2,0,唐,高宗,李治,开耀",
    "682,2,0,唐,高宗,李治,永淳",
    "683,1,0,唐,高宗,李治,弘道",
    "684,1,0,唐,中宗,李显,嗣圣",
    "684,1,0,唐,睿宗,李旦,文明",
    "684,1,0,武周,则天后,武曌,光宅",
    "685,4,0,武周,则天后,武曌,垂拱",
    "689,1,0,武周,则天后,武曌,永昌",
    "689,2,0,武周,则天后,武曌,载初",
    "690,3,0,武周,则天后,武曌,天授",
    "692,1,0,武周,则天后,武曌,如意",
    "692,3,0,武周,则天后,武曌,长寿",
    "694,1,0,武周,则天后,武曌,延载",
    "695,1,0,武周,则天后,武曌,证圣",
    "695,2,0,武周,则天后,武曌,天册万岁",
    "696,1,0,武周,则天后,武曌,万岁登封",
    "696,2,0,武周,则天后,武曌,万岁通天",
    "697,1,0,武周,则天后,武曌,神功",
    "698,3,0,武周,则天后,武曌,圣历",
    "700,2,0,武周,则天后,武曌,久视",
    "701,1,0,武周,则天后,武曌,大足",
    "701,4,0,武周,则天后,武曌,长安",
    "705,1,0,武周,则天后,武曌,神龙",
    "705,3,0,唐,中宗,李显,神龙",
    "707,4,0,唐,中宗,李显,景龙",
    "710,1,0,唐,少帝,李重茂,唐隆",
    "710,2,0,唐,睿宗,李旦,景云",
    "712,1,0,唐,睿宗,李旦,太极",
    "712,1,0,唐,睿宗,李旦,延和",
    "712,2,0,唐,玄宗,李隆基,先天",
    "713,29,0,唐,玄宗,李隆基,开元",
    "742,15,0,唐,玄宗,李隆基,天宝",
    "756,3,0,唐,肃宗,李亨,至德",
    "758,3,0,唐,肃宗,李亨,乾元",
    "760,2,0,唐,肃宗,李亨,上元",
    "762,2,0,唐,代宗,李豫,宝应",
    "763,2,0,唐,代宗,李豫,广德",
    "765,2,0,唐,代宗,李豫,永泰",
    "766,14,0,唐,代宗,李豫,大历",
    "780,4,0,唐,德宗,李适,建中",
    "784,1,0,唐,德宗,李适,兴元",
    "785,21,0,唐,德宗,李适,贞元",
    "805,1,0,唐,顺宗,李诵,永贞",
    "806,15,0,唐,宪宗,李纯,元和",
    "821,4,0,唐,穆宗,李恒,长庆",
    "825,3,0,唐,敬宗,李湛,宝历",
    "827,9,0,唐,文宗,李昂,大和",
    "836,5,0,唐,文宗,李昂,开成",
    "841,6,0,唐,武宗,李炎,会昌",
    "847,14,0,唐,宣宗,李忱,大中",
    "860,15,0,唐,懿宗,李漼,咸通",
    "874,6,0,唐,僖宗,李儇,乾符",
    "880,2,0,唐,僖宗,李儇,广明",
    "881,5,0,唐,僖宗,李儇,中和",
    "885,4,0,唐,僖宗,李儇,光启",
    "888,1,0,唐,僖宗,李儇,文德",
    "889,1,0,唐,昭宗,李晔,龙纪",
    "890,2,0,唐,昭宗,李晔,大顺",
    "892,2,0,唐,昭宗,李晔,景福",
    "894,5,0,唐,昭宗,李晔,乾宁",
    "898,4,0,唐,昭宗,李晔,光化",
    "901,4,0,唐,昭宗,李晔,天复",
    "904,1,0,唐,昭宗,李晔,天佑",
    "905,3,1,唐,昭宣帝,李祝,天佑",
    "907,5,0,五代/梁,太祖,朱温,开平",
    "911,2,0,五代/梁,太祖,朱温,乾化",
    "913,1,0,五代/梁,郢王,朱友珪,凤历",
    "913,3,2,五代/梁,末帝,朱友贞,乾化",
    "915,7,0,五代/梁,末帝,朱友贞,贞明",
    "921,3,0,五代/梁,末帝,朱友贞,龙德",
    "923,4,0,五代/唐,庄宗,李存勖,同光",
    "926,5,0,五代/唐,明宗,李嗣源,天成",
    "930,4,0,五代/唐,明宗,李嗣源,长兴",
    "934,1,0,五代/唐,闵帝,李从厚,应顺",
    "934,3,0,五代/唐,末帝,李从珂,清泰",
    "936,7,0,五代/晋,高祖,石敬瑭,天福",
    "942,2,6,五代/晋,出帝,石重贵,天福",
    "944,3,0,五代/晋,出帝,石重贵,开运",
    "947,1,0,五代/汉,高祖,刘知远,高祖",
    "948,1,0,五代/汉,高祖,刘知远,乾祐",
    "948,3,0,五代/汉,隐帝,刘承祐,乾祐",
    "951,3,0,五代/周,太祖,郭威,广顺",
    "954,1,0,五代/周,太祖,郭威,显德",
    "954,6,0,五代/周,世宗,柴荣,显德",
    "959,2,5,五代/周,恭帝,郭宗训,显德",
    "960,4,0,北宋,太祖,赵匡胤,建隆",
    "963,6,0,北宋,太祖,赵匡胤,乾德",
    "968,9,0,北宋,太祖,赵匡胤,开宝",
    "976,9,0,北宋,太宗,赵炅,太平兴国",
    "984,4,0,北宋,太宗,赵炅,雍熙",
    "988,2,0,北宋,太宗,赵炅,端拱",
    "990,5,0,北宋,太宗,赵炅,淳化",
    "995,3,0,北宋,太宗,赵炅,至道",
    "998,6,0,北宋,真宗,赵恒,咸平",
    "1004,4,0,北宋,真宗,赵恒,景德",
    "1008,9,0,北宋,真宗,赵恒,大中祥符",
    "1017,5,0,北宋,真宗,赵恒,天禧",
    "1022,1,0,北宋,真宗,赵恒,乾兴",
    "1023,10,0,北宋,仁宗,赵祯,天圣",
    "1032,2,0,北宋,仁宗,赵祯,明道",
    "1034,5,0,北宋,仁宗,赵祯,景祐",
    "1038,3,0,北宋,仁宗,赵祯,宝元",
    "1040,2,0,北宋,仁宗,赵祯,康定",
    "1041,8,0,北宋,仁宗,赵祯,庆历",
    "1049,6,0,北宋,仁宗,赵祯,皇祐",
    "1054,3,0,北宋,仁宗,赵祯,至和",
    "1056,8,0,北宋,仁宗,赵祯,嘉祐",
    "1064,4,0,北宋,英宗,赵曙,治平",
    "1068,10,0,北宋,神宗,赵顼,熙宁",
    "1078,8,0,北宋,神宗,赵顼,元丰",
    "1086,9,0,北宋,哲宗,赵煦,元祐",
    "1094,5,0,北宋,哲宗,赵煦,绍圣",
    "1098,3,0,北宋,哲宗,赵煦,元符",
    "1101,1,0,北宋,徽宗,赵佶,建中靖国",
    "1102,5,0,北宋,徽宗,赵佶,崇宁",
    "1107,4,0,北宋,徽宗,赵佶,大观",
    "1111,8,0,北宋,徽宗,赵佶,政和",
    "1118,2,0,北宋,徽宗,赵佶,重和",
    "1119,7,0,北宋,徽宗,赵佶,宣和",
    "1126,2,0,北宋,钦宗,赵桓,靖康",
    "1127,4,0,南宋,高宗,赵构,建炎",
    "1131,32,0,南宋,高宗,赵构,绍兴",
    "1163,2,0,南宋,孝宗,赵昚,隆兴",
    "1165,9,0,南宋,孝宗,赵昚,乾道",
    "1174,16,0,南宋,孝宗,赵昚,淳熙",
    "1190,5,0,南宋,光宗,赵惇,绍熙",
    "1195,6,0,南宋,宁宗,赵扩,庆元",
    "1201,4,0,南宋,宁宗,赵扩,嘉泰",
    "1205,3,0,南宋,宁宗,赵扩,开禧",
    "1208,17,0,南宋,宁宗,赵扩,嘉定",
    "1225,3,0,南宋,理宗,赵昀,宝庆",
    "1228,6,0,南宋,理宗,赵昀,绍定",
    "1234,3,0,南宋,理宗,赵昀,端平",
    "1237,4,0,南宋,理宗,赵昀,嘉熙",
    "1241,12,0,南宋,理宗,赵昀,淳祐",
    "1253,6,0,南宋,理宗,赵昀,宝祐",
    "1259,1,0,南宋,理宗,赵昀,开庆",
    "1260,5,0,南宋,理宗,赵昀,景定",
    "1265,10,0,南宋,度宗,赵禥,咸淳",
    "1275,2,0,南宋,恭宗,赵(上“日”下“丝”),德祐",
    "1276,3,0,南宋,端宗,赵(上“日”下“正”),景炎",
    "1278,2,0,南宋,帝昺,赵昺,祥兴",
    "1271,24,7,元,世祖,孛儿只斤·忽必烈,至元",
    "1295,3,0,元,成宗,孛儿只斤·铁穆耳,元贞",
    "1297,11,0,元,成宗,孛儿只斤·铁穆耳,大德",
    "1308,4,0,元,武宗,孛儿只斤·海山,至大",
    "1312,2,0,元,仁宗,孛儿只斤·爱育黎拔力八达,皇庆",
    "1314,7,0,元,仁宗,孛儿只斤·爱育黎拔力八达,延祐",
    "1321,3,0,元,英宗,孛儿只斤·硕德八剌,至治",
    "1324,5,0,元,泰定帝,孛儿只斤·也孙铁木耳,泰定",
    "1328,1,0,元,泰定帝,孛儿只斤·也孙铁木耳,至和",
    "1328,1,0,元,幼主,孛儿只斤·阿速吉八,天顺",
    "1328,3,0,元,文宗,孛儿只斤·图贴睦尔,天历",
    "1330,4,0,元,文宗,孛儿只斤·图贴睦尔,至顺",
    "1333,3,0,元,顺帝,孛儿只斤·妥懽帖睦尔,元统",
    "1335,6,0,元,顺帝,孛儿只斤·妥懽帖睦尔,至元",
    "1341,28,0,元,顺帝,孛儿只斤·妥懽帖睦尔,至正",
    "1368,31,0,明,太祖,朱元璋,洪武",
    "1399,4,0,明,惠帝,朱允炆,建文",
    "1403,22,0,明,成祖,朱棣,永乐",
    "1425,1,0,明,仁宗,朱高炽,洪熙",
    "1426,10,0,明,宣宗,朱瞻基,宣德",
    "1436,14,0,明,英宗,朱祁镇,正统",
    "1450,8,0,明,代宗,朱祁钰,景泰",
    "1457,8,0,明,英宗,朱祁镇,天顺",
    "1465,23,0,明,宪宗,朱见深,成化",
    "1488,18,0,明,孝宗,朱祐樘,弘治",
    "1506,16,0,明,武宗,朱厚照,正德",
    "1522,45,0,明,世宗,朱厚熜,嘉靖",
    "1567,6,0,明,穆宗,朱载坖,隆庆",
    "1573,48,0,明,神宗,朱翊钧,万历",
    "1620,1,0,明,光宗,朱常洛,泰昌",
    "1621,7,0,明,熹宗,朱由校,天启",
    "1628,17,0,明,思宗,朱由检,崇祯",
    "1644,18,0,清,世祖,爱新觉罗福临,顺治",
    "1662,61,0,清,圣祖,爱新觉罗玄烨,康熙",
    "1723,13,0,清,世宗,爱新觉罗胤禛,雍正",
    "1736,60,0,清,高宗,爱新觉罗弘历,乾隆",
    "1796,25,0,清,仁宗,爱新觉罗颙琰,嘉庆",
    "1821,30,0,清,宣宗,爱新觉罗旻宁,道光",
    "1851,11,0,清,文宗,爱新觉罗奕詝,咸丰",
    "1862,13,0,清,穆宗,爱新觉罗载淳,同治",
    "1875,34,0,清,德宗,爱新觉罗载湉,光绪",
    "1909,3,0,清,,爱新觉罗溥仪,宣统",
    // 民国元年 is 1912; 宣统 holds its three years to 1911, and 37 years run to 1948.
    "1912,37,0,近、现代,中华民国,,民国",
    "1949,9999,1948,当代,中国,,公历",
};

namespace {

// Leading and trailing blanks and control characters (every byte up to ' ') are dropped; bytes
// of multi-byte characters are above 0x7F and always stay.
constexpr bool IsTrimmed(char c) noexcept {
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

// The n-th field (n from 1) of a row, trimmed; empty when the row has fewer fields.
constexpr std::string_view FieldOf(std::string_view row, int n) noexcept {
    if (n < 1) return {};
    for (int field = 1; field < n; ++field) {
        const std::size_t comma = row.find(',');
        if (comma == std::string_view::npos) return {};
        row.remove_prefix(comma + 1);
    }
    return Trim(row.substr(0, row.find(',')));
}

constexpr int FieldCount(std::string_view row) noexcept {
    int count = 1;
    for (char c : row) count += c == ',' ? 1 : 0;
    return count;
}

// Decimal text with an optional sign -> its value; 0 for anything that is not such a number
// or does not fit the years a row can name.
constexpr int YearOf(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9) return 0;
    int value = 0;  // [0, 999999999]
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Start year of every row, read once at compile time instead of on every search.
constexpr std::array<int, kEraRowCount> DeriveStartYears() noexcept {
    std::array<int, kEraRowCount> out{};
    for (std::size_t i = 0; i < kEraRowCount; ++i) out[i] = YearOf(FieldOf(EraTable[i], 1));
    return out;
}
constexpr std::array<int, kEraRowCount> kStartYears = DeriveStartYears();

constexpr bool EveryRowHasSevenFields() noexcept {
    for (std::string_view row : EraTable)
        if (FieldCount(row) != 7) return false;
    return true;
}
static_assert(EveryRowHasSevenFields(), "every era row has exactly seven fields");
static_assert(kStartYears.front() == -2069 && kStartYears.back() == 1949,
              "the chronology runs from -2069 to 1949");

constexpr int kFirstEraYear = -2069;
constexpr int kEndEraYear = 1949;  // from here on the calendar names no era

// ---- Reign eras for dates written with them ----

// Eras still counted after the chronology ends. 民国: the Republic's year count from 1912
// (民国元年) is the official one of Taiwan to this day (中华民国纪年, set by the Provisional
// President's order of 1912-01-01 adopting the solar calendar); the calendar writes those
// years beside the Western ones for Taiwan (ChnScript::MinguoYearText).
constexpr std::array<std::string_view, 1> kErasCountedOn{"民国"};

// Other names of an era that a date may give it: the Republic's full name.
struct EraAlias {
    std::string_view era;
    std::string_view name;
};
constexpr std::array<EraAlias, 1> kEraAliases{{{"民国", "中华民国"}}};

// Rows of one era lie this close together: a ruler who kept his predecessor's era follows him
// within a few rows (乾化 of 911 and of 913 have 凤历 between them).
constexpr std::size_t kEraLookBack = 4;

struct DerivedEras {
    std::array<ReignEra, kEraRowCount> eras{};
    std::size_t count = 0;
};

constexpr DerivedEras DeriveReignEras() noexcept {
    DerivedEras out;
    for (std::size_t i = 0; i + 1 < kEraRowCount; ++i) {  // the closing row names no era
        const std::string_view row = EraTable[i];
        const std::string_view name = FieldOf(row, 7);
        if (name == "空") continue;                   // a ruler without an era
        const int carried = YearOf(FieldOf(row, 3));  // years the era had run before the row
        const int used = YearOf(FieldOf(row, 2));     // years of use, [1, 9999]
        const int first = kStartYears[i] - carried;
        const int last = kStartYears[i] + used - 1;
        ReignEra* era = nullptr;
        for (std::size_t k = out.count; k > 0 && out.count - k < kEraLookBack; --k) {
            ReignEra& earlier = out.eras[k - 1];
            if (earlier.name == name && earlier.firstYear == first) era = &earlier;
        }
        if (era == nullptr) {
            era = &out.eras[out.count++];
            era->name = name;
            era->firstYear = first;
            era->lastYear = last;
        }
        era->rows[era->rowCount++] = static_cast<std::uint16_t>(i);
        if (last > era->lastYear) era->lastYear = last;
    }
    for (std::size_t k = 0; k < out.count; ++k)
        for (std::string_view name : kErasCountedOn)
            if (out.eras[k].name == name) out.eras[k].lastYear = kCountedOn;
    return out;
}
// The derived eras as numbers only (their names are field 7 of their first rows): a constant
// without pointers needs no relocation when a program starts, so that only a program that reads
// era dates touches it, and makes the eras of it on first use.
struct EraNumbers {
    int firstYear = 0;
    int lastYear = 0;
    std::array<std::uint16_t, 4> rows{};
    std::size_t rowCount = 0;
};
struct DerivedEraNumbers {
    std::array<EraNumbers, kEraRowCount> eras{};
    std::size_t count = 0;
};
constexpr DerivedEraNumbers NumbersOf(const DerivedEras& derived) noexcept {
    DerivedEraNumbers out;
    out.count = derived.count;
    for (std::size_t k = 0; k < derived.count; ++k) {
        const ReignEra& era = derived.eras[k];
        out.eras[k] = EraNumbers{era.firstYear, era.lastYear, era.rows, era.rowCount};
    }
    return out;
}
constexpr DerivedEraNumbers kReignEraNumbers = NumbersOf(DeriveReignEras());
static_assert(kReignEraNumbers.count > 0 && kReignEraNumbers.count < kEraRowCount);

// The customary names of dynasties beside the table's own, as the standard histories and the
// chronological tables give them (《汉书》 was also called 《前汉书》; 《后汉书》; 《南齐书》; the
// Northern Wei as 后魏 in 《北史》 and 《隋书》, 元魏 after its imperial name; the Five
// Dynasties as 后梁, 后唐, 后晋, 后汉, 后周 in 《中国历史年代简表》 (文物出版社, 1973) and
// 《辞海》's chronological table; the dynasties' own 大清, 大明, 大元 on their documents).
struct DynastyAlias {
    std::string_view dynasty;  // field 4 of the rows
    std::array<std::string_view, 3> names;
};
constexpr std::array<DynastyAlias, 20> kDynastyAliases{{
    {"西汉", {"前汉"}},
    {"东汉", {"后汉"}},
    {"新", {"新莽"}},
    {"三国-魏", {"曹魏"}},
    {"南朝/宋", {"刘宋"}},
    {"南朝/齐", {"南齐", "萧齐"}},
    {"南朝/梁", {"萧梁"}},
    {"南朝/后梁", {"西梁"}},
    {"北朝/北魏", {"后魏", "元魏", "拓跋魏"}},
    {"武周", {"周"}},
    {"五代/梁", {"后梁", "朱梁"}},
    {"五代/唐", {"后唐"}},
    {"五代/晋", {"后晋", "石晋"}},
    {"五代/汉", {"后汉"}},
    {"五代/周", {"后周"}},
    {"北宋", {"赵宋"}},
    {"南宋", {"赵宋"}},
    {"元", {"大元"}},
    {"明", {"大明"}},
    {"清", {"大清"}},
}};

// UTF-8 of the compass and order words that stand before a dynasty's name (东汉, 北魏, 后梁).
constexpr std::array<std::string_view, 6> kDynastyPlaceWords{"东", "西", "南", "北", "前", "后"};

void AddName(std::vector<std::string>& names, std::string_view name) {
    if (name.empty()) return;
    for (const std::string& known : names)
        if (known == name) return;
    names.emplace_back(name);
}

}  // namespace

std::string RowField(std::string_view row, int n) {
    return std::string(FieldOf(row, n));
}

std::string EraTextOf(int year) {
    if (year < kFirstEraYear || year >= kEndEraYear) return {};
    // A row stands for the years from its start to the year before the next row's start; the
    // first row that holds the year wins, so a row followed by an earlier start never does.
    for (std::size_t i = 0; i + 1 < kEraRowCount; ++i) {
        if (kStartYears[i] <= year && year < kStartYears[i + 1]) {
            const std::string_view row = EraTable[i];
            const int n = year - kStartYears[i] + 1;  // [1, 2118]
            std::string text = "[";
            text += FieldOf(row, 4);
            text += "]";
            text += FieldOf(row, 5);
            text += " ";
            text += FieldOf(row, 6);
            text += " ";
            text += FieldOf(row, 7);
            text += n == 1 ? std::string("元") : platform::IntToStr(n);
            text += "年";
            return text;
        }
    }
    return {};
}

std::span<const ReignEra> ReignEras() noexcept {
    static const std::vector<ReignEra> eras = [] {
        std::vector<ReignEra> out;
        out.reserve(kReignEraNumbers.count);
        for (std::size_t k = 0; k < kReignEraNumbers.count; ++k) {
            const EraNumbers& n = kReignEraNumbers.eras[k];
            out.push_back(ReignEra{FieldOf(EraTable[n.rows[0]], 7), n.firstYear, n.lastYear, n.rows,
                                   n.rowCount});
        }
        return out;
    }();
    return eras;
}

std::string_view EraRowOf(const ReignEra& era, int eraYear) noexcept {
    const long long year = static_cast<long long>(era.firstYear) + eraYear - 1;
    std::size_t chosen = era.rows[0];
    for (std::size_t k = 1; k < era.rowCount; ++k)
        if (kStartYears[era.rows[k]] <= year) chosen = era.rows[k];
    return EraTable[chosen];
}

std::string EraYearText(const ReignEra& era, int eraYear) {
    const std::string_view row = EraRowOf(era, eraYear);
    std::string text = "[";
    text += FieldOf(row, 4);
    text += "]";
    text += FieldOf(row, 5);
    text += " ";
    text += FieldOf(row, 6);
    text += " ";
    text += era.name;
    text += eraYear == 1 ? std::string("元") : platform::IntToStr(eraYear);
    text += "年";
    return text;
}

std::vector<std::string_view> EraNames(const ReignEra& era) {
    std::vector<std::string_view> names{era.name};
    for (const EraAlias& alias : kEraAliases)
        if (alias.era == era.name) names.push_back(alias.name);
    return names;
}

std::vector<std::string> DynastyNames(std::string_view dynasty) {
    std::vector<std::string> names;
    // Periods, not dynasties: no date names them before an era.
    if (dynasty.empty() || dynasty == "近、现代" || dynasty == "当代") return names;
    AddName(names, dynasty);
    std::vector<std::string_view> parts;
    for (std::string_view rest = dynasty;;) {
        const std::size_t cut = rest.find_first_of("/-");
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    if (parts.size() > 1) {
        std::string joined;
        for (std::string_view part : parts) {
            AddName(names, part);
            joined += part;
        }
        AddName(names, joined);
    }
    // The dynasty proper is the last part: 北魏 of 北朝/北魏 is also 魏.
    const std::string_view proper = parts.back();
    for (std::string_view word : kDynastyPlaceWords)
        if (proper.starts_with(word) && proper.size() > word.size())
            AddName(names, proper.substr(word.size()));
    for (const DynastyAlias& alias : kDynastyAliases)
        if (alias.dynasty == dynasty)
            for (std::string_view name : alias.names) AddName(names, name);
    return names;
}

std::vector<std::string> RulerNames(std::string_view row) {
    std::vector<std::string> names;
    const std::string_view title = FieldOf(row, 5);
    const std::string_view person = FieldOf(row, 6);
    AddName(names, title);
    constexpr std::string_view kEmperor = "帝";
    // 光武帝 is also 光武; a one-character title keeps its 帝 (文帝, not 文).
    if (title.ends_with(kEmperor) && title.size() >= 3 * kEmperor.size())
        AddName(names, title.substr(0, title.size() - kEmperor.size()));
    AddName(names, person);
    // 孛儿只斤·忽必烈 is also 忽必烈.
    constexpr std::string_view kDot = "·";
    if (const std::size_t dot = person.find(kDot); dot != std::string_view::npos)
        AddName(names, person.substr(dot + kDot.size()));
    if (!title.empty() && !person.empty()) AddName(names, std::string(title) + std::string(person));
    return names;
}

}  // namespace ChnCalendarUse
