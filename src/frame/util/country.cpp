/*
 * Holds a table of countries and territories as named constants, each pairing an English display
 * name with its two-letter ISO 3166-1 code, and hands out the whole set as one list. The constants
 * are compile-time values, so they are ready before any dynamic initialisation runs. Countries()
 * gathers them in a static array, in the order in which they are defined, and returns a view of
 * it. Constants and array are tied together only by hand: a new entry needs its definition and
 * also its name in the array, or a walk over the list will not meet it.
 */
#include "frame/util/country.h"

namespace kivo {

// A class is still incomplete inside its own body, so static members of type Country can only be
// declared there and get their values here. Other source files see just those declarations: they
// can read the constants at run time, but not use their values in a constant expression such as a
// static_assert.
constexpr Country Country::Afghanistan{"Afghanistan", "AF"};
// Filed as if it began with a plain A. In UTF-8 the Å starts with byte 0xC3, which is above 'Z'
// (0x5A), so a bytewise sort would move this entry behind Zimbabwe. A binary search by name over
// the list would therefore go wrong.
constexpr Country Country::AlandIslands{"Åland Islands", "AX"};
constexpr Country Country::Albania{"Albania", "AL"};
constexpr Country Country::Algeria{"Algeria", "DZ"};
// Territories have entries of their own beside the state they belong to. A test for US does not
// cover AS, GU, MP, PR, UM or VI; code that means all of them must name them all.
constexpr Country Country::AmericanSamoa{"American Samoa", "AS"};
constexpr Country Country::Andorra{"Andorra", "AD"};
constexpr Country Country::Angola{"Angola", "AO"};
constexpr Country Country::Anguilla{"Anguilla", "AI"};
// The list is wider than sovereign states: Antarctica, Bouvet Island and Heard Island are here
// too, although they have no permanent population. A list of places where players live would have
// to leave such entries out.
constexpr Country Country::Antarctica{"Antarctica", "AQ"};
constexpr Country Country::AntiguaAndBarbuda{"Antigua and Barbuda", "AG"};
constexpr Country Country::Argentina{"Argentina", "AR"};
constexpr Country Country::Armenia{"Armenia", "AM"};
constexpr Country Country::Aruba{"Aruba", "AW"};
// AU and AT are easily swapped, and the compiler would accept it, since both are plain texts of
// the same form.
constexpr Country Country::Australia{"Australia", "AU"};
constexpr Country Country::Austria{"Austria", "AT"};
constexpr Country Country::Azerbaijan{"Azerbaijan", "AZ"};
constexpr Country Country::Bahamas{"Bahamas", "BS"};
constexpr Country Country::Bahrain{"Bahrain", "BH"};
constexpr Country Country::Bangladesh{"Bangladesh", "BD"};
constexpr Country Country::Barbados{"Barbados", "BB"};
constexpr Country Country::Belarus{"Belarus", "BY"};
constexpr Country Country::Belgium{"Belgium", "BE"};
constexpr Country Country::Belize{"Belize", "BZ"};
constexpr Country Country::Benin{"Benin", "BJ"};
constexpr Country Country::Bermuda{"Bermuda", "BM"};
constexpr Country Country::Bhutan{"Bhutan", "BT"};
// The qualifier follows the short name, so that the entry is filed under B. The comma belongs to
// the text: names joined with commas and split again would turn this one country into two pieces.
constexpr Country Country::BoliviaPlurinationalStateOf{"Bolivia, Plurinational State of", "BO"};
// Three islands share this one code, so BQ cannot say which of them is meant. SH and SJ likewise
// stand for several places at once.
constexpr Country Country::BonaireSintEustatiusAndSaba{"Bonaire, Sint Eustatius and Saba", "BQ"};
constexpr Country Country::BosniaAndHerzegovina{"Bosnia and Herzegovina", "BA"};
constexpr Country Country::Botswana{"Botswana", "BW"};
constexpr Country Country::BouvetIsland{"Bouvet Island", "BV"};
constexpr Country Country::Brazil{"Brazil", "BR"};
constexpr Country Country::BritishIndianOceanTerritory{"British Indian Ocean Territory", "IO"};
constexpr Country Country::BruneiDarussalam{"Brunei Darussalam", "BN"};
constexpr Country Country::Bulgaria{"Bulgaria", "BG"};
constexpr Country Country::BurkinaFaso{"Burkina Faso", "BF"};
constexpr Country Country::Burundi{"Burundi", "BI"};
constexpr Country Country::CaboVerde{"Cabo Verde", "CV"};
constexpr Country Country::Cambodia{"Cambodia", "KH"};
constexpr Country Country::Cameroon{"Cameroon", "CM"};
constexpr Country Country::Canada{"Canada", "CA"};
constexpr Country Country::CaymanIslands{"Cayman Islands", "KY"};
constexpr Country Country::CentralAfricanRepublic{"Central African Republic", "CF"};
// A code can't be worked out from the first letters of the English name. Chad is TD, while CH is
// Switzerland and CN is China, so look the code up in the table.
constexpr Country Country::Chad{"Chad", "TD"};
constexpr Country Country::Chile{"Chile", "CL"};
constexpr Country Country::China{"China", "CN"};
constexpr Country Country::ChristmasIsland{"Christmas Island", "CX"};
constexpr Country Country::CocosKeelingIslands{"Cocos (Keeling) Islands", "CC"};
constexpr Country Country::Colombia{"Colombia", "CO"};
constexpr Country Country::Comoros{"Comoros", "KM"};
// This name is also the beginning of the next one. A prefix search for "Congo" finds both CG and
// CD; only a comparison of the full name or of the code tells them apart.
constexpr Country Country::Congo{"Congo", "CG"};
constexpr Country Country::CongoTheDemocraticRepublicOfThe{"Congo, The Democratic Republic of the", "CD"};
constexpr Country Country::CookIslands{"Cook Islands", "CK"};
constexpr Country Country::CostaRica{"Costa Rica", "CR"};
// The identifier drops the accent and the apostrophe, which the displayed text keeps. It is filed
// as "Cote"; compared by UTF-8 bytes it would come after Czechia.
constexpr Country Country::CoteDIvoire{"Côte d'Ivoire", "CI"};
constexpr Country Country::Croatia{"Croatia", "HR"};
constexpr Country Country::Cuba{"Cuba", "CU"};
// The displayed name has seven letters but takes eight bytes in UTF-8, as the ç needs two. Cutting
// or padding names by byte count can split such a letter or misalign a column.
constexpr Country Country::Curacao{"Curaçao", "CW"};
constexpr Country Country::Cyprus{"Cyprus", "CY"};
constexpr Country Country::Czechia{"Czechia", "CZ"};
constexpr Country Country::Denmark{"Denmark", "DK"};
constexpr Country Country::Djibouti{"Djibouti", "DJ"};
// DM is Dominica and DO the Dominican Republic. The shorter name is contained in the longer, so a
// substring match gives two results here.
constexpr Country Country::Dominica{"Dominica", "DM"};
constexpr Country Country::DominicanRepublic{"Dominican Republic", "DO"};
constexpr Country Country::Ecuador{"Ecuador", "EC"};
constexpr Country Country::Egypt{"Egypt", "EG"};
constexpr Country Country::ElSalvador{"El Salvador", "SV"};
// "Guinea" occurs in four names: this one (GQ), Guinea (GN), Guinea-Bissau (GW) and Papua New
// Guinea (PG). A text filter shows them all, so a choice must be kept by its code and not by the
// text typed.
constexpr Country Country::EquatorialGuinea{"Equatorial Guinea", "GQ"};
constexpr Country Country::Eritrea{"Eritrea", "ER"};
constexpr Country Country::Estonia{"Estonia", "EE"};
constexpr Country Country::Ethiopia{"Ethiopia", "ET"};
constexpr Country Country::FalklandIslandsMalvinas{"Falkland Islands (Malvinas)", "FK"};
constexpr Country Country::FaroeIslands{"Faroe Islands", "FO"};
constexpr Country Country::Fiji{"Fiji", "FJ"};
constexpr Country Country::Finland{"Finland", "FI"};
// FR does not include the overseas parts that have their own entries, among them GF, PF, TF, GP,
// MQ, YT and RE. A rule meant for them as well has to list their codes.
constexpr Country Country::France{"France", "FR"};
constexpr Country Country::FrenchGuiana{"French Guiana", "GF"};
constexpr Country Country::FrenchPolynesia{"French Polynesia", "PF"};
constexpr Country Country::FrenchSouthernTerritories{"French Southern Territories", "TF"};
constexpr Country Country::Gabon{"Gabon", "GA"};
constexpr Country Country::Gambia{"Gambia", "GM"};
// GE belongs to Georgia; Germany, the next entry, is DE after its German name. Confusing the two
// gives a valid code for the wrong country, which no check of the format would notice.
constexpr Country Country::Georgia{"Georgia", "GE"};
constexpr Country Country::Germany{"Germany", "DE"};
constexpr Country Country::Ghana{"Ghana", "GH"};
constexpr Country Country::Gibraltar{"Gibraltar", "GI"};
constexpr Country Country::Greece{"Greece", "GR"};
constexpr Country Country::Greenland{"Greenland", "GL"};
constexpr Country Country::Grenada{"Grenada", "GD"};
constexpr Country Country::Guadeloupe{"Guadeloupe", "GP"};
constexpr Country Country::Guam{"Guam", "GU"};
constexpr Country Country::Guatemala{"Guatemala", "GT"};
// Guernsey, Jersey (JE) and the Isle of Man (IM) are entries apart from GB, so a test for the
// United Kingdom does not match them.
constexpr Country Country::Guernsey{"Guernsey", "GG"};
constexpr Country Country::Guinea{"Guinea", "GN"};
constexpr Country Country::GuineaBissau{"Guinea-Bissau", "GW"};
constexpr Country Country::Guyana{"Guyana", "GY"};
constexpr Country Country::Haiti{"Haiti", "HT"};
constexpr Country Country::HeardIslandAndMcDonaldIslands{"Heard Island and McDonald Islands", "HM"};
// The code comes from the bracketed part of the name, but the entry is filed under H. Someone who
// looks for "Vatican" at V will not find it there; a substring search does.
constexpr Country Country::HolySeeVaticanCityState{"Holy See (Vatican City State)", "VA"};
constexpr Country Country::Honduras{"Honduras", "HN"};
constexpr Country Country::HongKong{"Hong Kong", "HK"};
constexpr Country Country::Hungary{"Hungary", "HU"};
constexpr Country Country::Iceland{"Iceland", "IS"};
constexpr Country Country::India{"India", "IN"};
constexpr Country Country::Indonesia{"Indonesia", "ID"};
constexpr Country Country::IranIslamicRepublicOf{"Iran, Islamic Republic of", "IR"};
constexpr Country Country::Iraq{"Iraq", "IQ"};
// Ireland is IE, whereas IL is Israel and IS is Iceland. A substring search for "Ireland" also
// meets the United Kingdom, whose full name ends in "Northern Ireland".
constexpr Country Country::Ireland{"Ireland", "IE"};
constexpr Country Country::IsleOfMan{"Isle of Man", "IM"};
constexpr Country Country::Israel{"Israel", "IL"};
constexpr Country Country::Italy{"Italy", "IT"};
constexpr Country Country::Jamaica{"Jamaica", "JM"};
constexpr Country Country::Japan{"Japan", "JP"};
constexpr Country Country::Jersey{"Jersey", "JE"};
constexpr Country Country::Jordan{"Jordan", "JO"};
constexpr Country Country::Kazakhstan{"Kazakhstan", "KZ"};
constexpr Country Country::Kenya{"Kenya", "KE"};
constexpr Country Country::Kiribati{"Kiribati", "KI"};
// Both Korean entries begin with "Korea, ", and the qualifier decides their order. Shortening
// names at the comma would leave two identical labels, "Korea", for KP and KR, so the whole text
// must be shown.
constexpr Country Country::KoreaDemocraticPeoplesRepublicOf{"Korea, Democratic People's Republic of", "KP"};
constexpr Country Country::KoreaRepublicOf{"Korea, Republic of", "KR"};
constexpr Country Country::Kuwait{"Kuwait", "KW"};
constexpr Country Country::Kyrgyzstan{"Kyrgyzstan", "KG"};
constexpr Country Country::LaoPeoplesDemocraticRepublic{"Lao People's Democratic Republic", "LA"};
constexpr Country Country::Latvia{"Latvia", "LV"};
constexpr Country Country::Lebanon{"Lebanon", "LB"};
constexpr Country Country::Lesotho{"Lesotho", "LS"};
constexpr Country Country::Liberia{"Liberia", "LR"};
constexpr Country Country::Libya{"Libya", "LY"};
// LI is Liechtenstein and LT is Lithuania; of the other neighbours, Liberia is LR and Libya LY.
// The first two letters of all but Lithuania's and Libya's names are "Li" too, as are theirs, so
// only one of the four can have that code.
constexpr Country Country::Liechtenstein{"Liechtenstein", "LI"};
constexpr Country Country::Lithuania{"Lithuania", "LT"};
constexpr Country Country::Luxembourg{"Luxembourg", "LU"};
constexpr Country Country::Macao{"Macao", "MO"};
constexpr Country Country::MacedoniaTheFormerYugoslavRepublicOf{"Macedonia (the former Yugoslav Republic of)", "MK"};
constexpr Country Country::Madagascar{"Madagascar", "MG"};
constexpr Country Country::Malawi{"Malawi", "MW"};
constexpr Country Country::Malaysia{"Malaysia", "MY"};
constexpr Country Country::Maldives{"Maldives", "MV"};
constexpr Country Country::Mali{"Mali", "ML"};
constexpr Country Country::Malta{"Malta", "MT"};
constexpr Country Country::MarshallIslands{"Marshall Islands", "MH"};
constexpr Country Country::Martinique{"Martinique", "MQ"};
constexpr Country Country::Mauritania{"Mauritania", "MR"};
constexpr Country Country::Mauritius{"Mauritius", "MU"};
// YT does not even begin with the initial of the name. Grouping entries by the first letter of the
// code would put Mayotte beside Yemen, far from its place in this list.
constexpr Country Country::Mayotte{"Mayotte", "YT"};
constexpr Country Country::Mexico{"Mexico", "MX"};
constexpr Country Country::MicronesiaFederatedStatesOf{"Micronesia, Federated States of", "FM"};
constexpr Country Country::MoldovaRepublicOf{"Moldova, Republic of", "MD"};
constexpr Country Country::Monaco{"Monaco", "MC"};
constexpr Country Country::Mongolia{"Mongolia", "MN"};
constexpr Country Country::Montenegro{"Montenegro", "ME"};
constexpr Country Country::Montserrat{"Montserrat", "MS"};
constexpr Country Country::Morocco{"Morocco", "MA"};
constexpr Country Country::Mozambique{"Mozambique", "MZ"};
constexpr Country Country::Myanmar{"Myanmar", "MM"};
constexpr Country Country::Namibia{"Namibia", "NA"};
constexpr Country Country::Nauru{"Nauru", "NR"};
constexpr Country Country::Nepal{"Nepal", "NP"};
constexpr Country Country::Netherlands{"Netherlands", "NL"};
constexpr Country Country::NewCaledonia{"New Caledonia", "NC"};
constexpr Country Country::NewZealand{"New Zealand", "NZ"};
constexpr Country Country::Nicaragua{"Nicaragua", "NI"};
// Niger is NE and Nigeria NG. The first name is a prefix of the second, so compare whole names: a
// "starts with" test for Niger accepts Nigeria as well.
constexpr Country Country::Niger{"Niger", "NE"};
constexpr Country Country::Nigeria{"Nigeria", "NG"};
constexpr Country Country::Niue{"Niue", "NU"};
constexpr Country Country::NorfolkIsland{"Norfolk Island", "NF"};
constexpr Country Country::NorthernMarianaIslands{"Northern Mariana Islands", "MP"};
constexpr Country Country::Norway{"Norway", "NO"};
constexpr Country Country::Oman{"Oman", "OM"};
constexpr Country Country::Pakistan{"Pakistan", "PK"};
constexpr Country Country::Palau{"Palau", "PW"};
constexpr Country Country::PalestineStateOf{"Palestine, State of", "PS"};
constexpr Country Country::Panama{"Panama", "PA"};
constexpr Country Country::PapuaNewGuinea{"Papua New Guinea", "PG"};
constexpr Country Country::Paraguay{"Paraguay", "PY"};
constexpr Country Country::Peru{"Peru", "PE"};
constexpr Country Country::Philippines{"Philippines", "PH"};
constexpr Country Country::Pitcairn{"Pitcairn", "PN"};
constexpr Country Country::Poland{"Poland", "PL"};
constexpr Country Country::Portugal{"Portugal", "PT"};
constexpr Country Country::PuertoRico{"Puerto Rico", "PR"};
constexpr Country Country::Qatar{"Qatar", "QA"};
// The é is filed like a plain e, which puts the entry between Qatar and Romania. By UTF-8 bytes it
// would follow Rwanda.
constexpr Country Country::Reunion{"Réunion", "RE"};
constexpr Country Country::Romania{"Romania", "RO"};
constexpr Country Country::RussianFederation{"Russian Federation", "RU"};
constexpr Country Country::Rwanda{"Rwanda", "RW"};
// "Saint" is written out in each of these names. Input that uses "St." will not match by text and
// has to be expanded first or matched by code.
constexpr Country Country::SaintBarthelemy{"Saint Barthélemy", "BL"};
constexpr Country Country::SaintHelenaAscensionAndTristanDaCunha{"Saint Helena, Ascension and Tristan da Cunha", "SH"};
constexpr Country Country::SaintKittsAndNevis{"Saint Kitts and Nevis", "KN"};
constexpr Country Country::SaintLucia{"Saint Lucia", "LC"};
// The island is divided between two entries: MF here and SX for the Dutch part, which is filed
// under "Sint". The bracketed words are part of the names and are needed for an exact match.
constexpr Country Country::SaintMartinFrenchPart{"Saint Martin (French part)", "MF"};
constexpr Country Country::SaintPierreAndMiquelon{"Saint Pierre and Miquelon", "PM"};
constexpr Country Country::SaintVincentAndTheGrenadines{"Saint Vincent and the Grenadines", "VC"};
// Samoa is WS, while AS is American Samoa, whose name contains this one.
constexpr Country Country::Samoa{"Samoa", "WS"};
constexpr Country Country::SanMarino{"San Marino", "SM"};
constexpr Country Country::SaoTomeAndPrincipe{"Sao Tome and Principe", "ST"};
constexpr Country Country::SaudiArabia{"Saudi Arabia", "SA"};
constexpr Country Country::Senegal{"Senegal", "SN"};
// Serbia is RS; SR is Suriname. The same two letters in the other order are a different country,
// so the order matters in any code typed by hand.
constexpr Country Country::Serbia{"Serbia", "RS"};
constexpr Country Country::Seychelles{"Seychelles", "SC"};
constexpr Country Country::SierraLeone{"Sierra Leone", "SL"};
constexpr Country Country::Singapore{"Singapore", "SG"};
constexpr Country Country::SintMaartenDutchPart{"Sint Maarten (Dutch part)", "SX"};
// SK is Slovakia and SI Slovenia, while SV, which might be taken for either, is El Salvador.
constexpr Country Country::Slovakia{"Slovakia", "SK"};
constexpr Country Country::Slovenia{"Slovenia", "SI"};
constexpr Country Country::SolomonIslands{"Solomon Islands", "SB"};
constexpr Country Country::Somalia{"Somalia", "SO"};
// South Africa is ZA, because SA is Saudi Arabia.
constexpr Country Country::SouthAfrica{"South Africa", "ZA"};
constexpr Country Country::SouthGeorgiaAndTheSouthSandwichIslands{"South Georgia and the South Sandwich Islands", "GS"};
// SS is South Sudan and SD is Sudan. They are separate entries, though a substring search for
// "Sudan" returns both.
constexpr Country Country::SouthSudan{"South Sudan", "SS"};
constexpr Country Country::Spain{"Spain", "ES"};
constexpr Country Country::SriLanka{"Sri Lanka", "LK"};
constexpr Country Country::Sudan{"Sudan", "SD"};
constexpr Country Country::Suriname{"Suriname", "SR"};
constexpr Country Country::SvalbardAndJanMayen{"Svalbard and Jan Mayen", "SJ"};
constexpr Country Country::Swaziland{"Swaziland", "SZ"};
constexpr Country Country::Sweden{"Sweden", "SE"};
constexpr Country Country::Switzerland{"Switzerland", "CH"};
constexpr Country Country::SyrianArabRepublic{"Syrian Arab Republic", "SY"};
constexpr Country Country::TaiwanProvinceOfChina{"Taiwan, Province of China[a]", "TW"};
constexpr Country Country::Tajikistan{"Tajikistan", "TJ"};
constexpr Country Country::TanzaniaUnitedRepublicOf{"Tanzania, United Republic of", "TZ"};
constexpr Country Country::Thailand{"Thailand", "TH"};
constexpr Country Country::TimorLeste{"Timor-Leste", "TL"};
constexpr Country Country::Togo{"Togo", "TG"};
constexpr Country Country::Tokelau{"Tokelau", "TK"};
constexpr Country Country::Tonga{"Tonga", "TO"};
constexpr Country Country::TrinidadAndTobago{"Trinidad and Tobago", "TT"};
constexpr Country Country::Tunisia{"Tunisia", "TN"};
// The ü is filed as a plain u, so the entry stands before Turkmenistan. In a bytewise UTF-8 sort
// it would come after Tuvalu.
constexpr Country Country::Turkiye{"Türkiye", "TR"};
constexpr Country Country::Turkmenistan{"Turkmenistan", "TM"};
constexpr Country Country::TurksAndCaicosIslands{"Turks and Caicos Islands", "TC"};
constexpr Country Country::Tuvalu{"Tuvalu", "TV"};
constexpr Country Country::Uganda{"Uganda", "UG"};
constexpr Country Country::Ukraine{"Ukraine", "UA"};
constexpr Country Country::UnitedArabEmirates{"United Arab Emirates", "AE"};
// The code is GB; a search of the codes for "UK" finds nothing, and UA is Ukraine. The name is the
// full formal one, so a label for it needs much more room than most.
constexpr Country Country::UnitedKingdomOfGreatBritainAndNorthernIreland{
    "United Kingdom of Great Britain and Northern Ireland", "GB"};
// Stands before the Minor Outlying Islands, although "Minor" sorts ahead of "of". The array keeps
// the same order, so the list is not strictly alphabetical even without accented letters.
constexpr Country Country::UnitedStatesOfAmerica{"United States of America", "US"};
constexpr Country Country::UnitedStatesMinorOutlyingIslands{"United States Minor Outlying Islands", "UM"};
constexpr Country Country::Uruguay{"Uruguay", "UY"};
constexpr Country Country::Uzbekistan{"Uzbekistan", "UZ"};
constexpr Country Country::Vanuatu{"Vanuatu", "VU"};
constexpr Country Country::VenezuelaBolivarianRepublicOf{"Venezuela, Bolivarian Republic of", "VE"};
constexpr Country Country::VietNam{"Viet Nam", "VN"};
// VG is the British part and VI the U.S. part. The names differ only after the comma, so a label
// cut off there would be ambiguous.
constexpr Country Country::VirginIslandsBritish{"Virgin Islands, British", "VG"};
constexpr Country Country::VirginIslandsUS{"Virgin Islands, U.S.", "VI"};
constexpr Country Country::WallisAndFutuna{"Wallis and Futuna", "WF"};
constexpr Country Country::WesternSahara{"Western Sahara", "EH"};
constexpr Country Country::Yemen{"Yemen", "YE"};
constexpr Country Country::Zambia{"Zambia", "ZM"};
constexpr Country Country::Zimbabwe{"Zimbabwe", "ZW"};

// The array must be static: the returned span owns nothing and would dangle if the elements died
// with the call. They are copies of the constants, so an element's address differs from that of
// the constant with the same name; compare contents, not pointers. The span holds 249 entries,
// from Afghanistan at index 0 to Zimbabwe at index 248. An index is no lasting key, as an entry
// added in the middle shifts all that follow.
std::span<const Country> Country::Countries() {
  // clang-format off
  static constexpr Country kAll[] = {
      Afghanistan, AlandIslands, Albania, Algeria, AmericanSamoa, Andorra, Angola, Anguilla, Antarctica,
      AntiguaAndBarbuda, Argentina, Armenia, Aruba, Australia, Austria, Azerbaijan, Bahamas, Bahrain, Bangladesh,
      Barbados, Belarus, Belgium, Belize, Benin, Bermuda, Bhutan, BoliviaPlurinationalStateOf,
      BonaireSintEustatiusAndSaba, BosniaAndHerzegovina, Botswana, BouvetIsland, Brazil, BritishIndianOceanTerritory,
      BruneiDarussalam, Bulgaria, BurkinaFaso, Burundi, CaboVerde, Cambodia, Cameroon, Canada, CaymanIslands,
      CentralAfricanRepublic, Chad, Chile, China, ChristmasIsland, CocosKeelingIslands, Colombia, Comoros, Congo,
      CongoTheDemocraticRepublicOfThe, CookIslands, CostaRica, CoteDIvoire, Croatia, Cuba, Curacao, Cyprus, Czechia,
      Denmark, Djibouti, Dominica, DominicanRepublic, Ecuador, Egypt, ElSalvador, EquatorialGuinea, Eritrea, Estonia,
      Ethiopia, FalklandIslandsMalvinas, FaroeIslands, Fiji, Finland, France, FrenchGuiana, FrenchPolynesia,
      FrenchSouthernTerritories, Gabon, Gambia, Georgia, Germany, Ghana, Gibraltar, Greece, Greenland, Grenada,
      Guadeloupe, Guam, Guatemala, Guernsey, Guinea, GuineaBissau, Guyana, Haiti, HeardIslandAndMcDonaldIslands,
      HolySeeVaticanCityState, Honduras, HongKong, Hungary, Iceland, India, Indonesia, IranIslamicRepublicOf, Iraq,
      Ireland, IsleOfMan, Israel, Italy, Jamaica, Japan, Jersey, Jordan, Kazakhstan, Kenya, Kiribati,
      KoreaDemocraticPeoplesRepublicOf, KoreaRepublicOf, Kuwait, Kyrgyzstan, LaoPeoplesDemocraticRepublic, Latvia,
      Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, Luxembourg, Macao,
      MacedoniaTheFormerYugoslavRepublicOf, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, MarshallIslands,
      Martinique, Mauritania, Mauritius, Mayotte, Mexico, MicronesiaFederatedStatesOf, MoldovaRepublicOf, Monaco,
      Mongolia, Montenegro, Montserrat, Morocco, Mozambique, Myanmar, Namibia, Nauru, Nepal, Netherlands,
      NewCaledonia, NewZealand, Nicaragua, Niger, Nigeria, Niue, NorfolkIsland, NorthernMarianaIslands, Norway, Oman,
      Pakistan, Palau, PalestineStateOf, Panama, PapuaNewGuinea, Paraguay, Peru, Philippines, Pitcairn, Poland,
      Portugal, PuertoRico, Qatar, Reunion, Romania, RussianFederation, Rwanda, SaintBarthelemy,
      SaintHelenaAscensionAndTristanDaCunha, SaintKittsAndNevis, SaintLucia, SaintMartinFrenchPart,
      SaintPierreAndMiquelon, SaintVincentAndTheGrenadines, Samoa, SanMarino, SaoTomeAndPrincipe, SaudiArabia,
      Senegal, Serbia, Seychelles, SierraLeone, Singapore, SintMaartenDutchPart, Slovakia, Slovenia, SolomonIslands,
      Somalia, SouthAfrica, SouthGeorgiaAndTheSouthSandwichIslands, SouthSudan, Spain, SriLanka, Sudan, Suriname,
      SvalbardAndJanMayen, Swaziland, Sweden, Switzerland, SyrianArabRepublic, TaiwanProvinceOfChina, Tajikistan,
      TanzaniaUnitedRepublicOf, Thailand, TimorLeste, Togo, Tokelau, Tonga, TrinidadAndTobago, Tunisia, Turkiye,
      Turkmenistan, TurksAndCaicosIslands, Tuvalu, Uganda, Ukraine, UnitedArabEmirates,
      UnitedKingdomOfGreatBritainAndNorthernIreland, UnitedStatesOfAmerica, UnitedStatesMinorOutlyingIslands, Uruguay,
      Uzbekistan, Vanuatu, VenezuelaBolivarianRepublicOf, VietNam, VirginIslandsBritish, VirginIslandsUS,
      WallisAndFutuna, WesternSahara, Yemen, Zambia, Zimbabwe};
  // clang-format on
  return kAll;
}

}  // namespace kivo
