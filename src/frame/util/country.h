// The countries of ISO 3166-1 with their English short names and two-letter codes.
#pragma once

#include <span>
#include <string_view>

namespace kivo {

// Holds two string views and owns no text, so copying an entry is cheap and the characters behind
// it must outlive the copies. There is no constructor: a value is brace-initialised in field
// order, name first, and since both fields have the same type, swapped arguments would still
// compile. The constants are static, so they add nothing to the size of an entry. They are only
// declared here, because the type is still incomplete inside its own body, and a constant that is
// used needs a definition outside it. No equality operator is declared, so compare two entries by
// their codes.
struct Country {
  std::string_view Name;
  // Empty when the initialiser leaves it out. Under the standard, Germany has DE. A view carries
  // its own length and promises no terminating zero, so code that needs a C string must copy it
  // first. RandomUtils::CountryCode makes such a copy: it draws an entry by value from Countries()
  // and builds a std::string from this field, so its result depends on neither the drawn entry nor
  // the text behind it.
  std::string_view Iso31661Alpha2Code;

  // Every country, by name.
  static std::span<const Country> Countries();

  // clang-format off
  static const Country Afghanistan, AlandIslands, Albania, Algeria, AmericanSamoa, Andorra, Angola, Anguilla,
      Antarctica, AntiguaAndBarbuda, Argentina, Armenia, Aruba, Australia, Austria, Azerbaijan, Bahamas, Bahrain,
      Bangladesh, Barbados, Belarus, Belgium, Belize, Benin, Bermuda, Bhutan, BoliviaPlurinationalStateOf,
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
      WallisAndFutuna, WesternSahara, Yemen, Zambia, Zimbabwe;
  // clang-format on
};

}  // namespace kivo
