/*
 * Prices a declared routine. Each text is cut at blanks into tokens, and each token into a code
 * and a factor. Hybrid tokens are looked up in every one of the allowed hybrid families, adding
 * their factor to the family's kind weight and their DD to the total and breakdown. The same
 * tokens are sorted to find a technique declared too often, bonus tokens add their DD, and the
 * limit messages are gathered into the result.
 */
#include "console/tessaline/rules/DeclaredDifficulty.h"

#include "platform/rtl/TextUtils.h"

#include <climits>

namespace marivo::tessaline {

namespace {

// Sums of factors such as ten times 0.3 land a hair above a limit they only reach.
constexpr double LimitTolerance = 1e-9;

// An empty code would match every category the chart gave none.
const THybridCategory* FindCategory(const THybrids& family, const std::string& code) {
  if (code.empty())
    return nullptr;
  // The first category with an equal code wins.
  for (const THybridCategory& category : family.Categories)
    if (category.CategoryCode == code)
      return &category;
  return nullptr;
}

// Hybrid codes carry their family's letter: the code is compared from the family code's last
// character on.
void PriceHybrid(const TCoachCardTables& tables, int families, const TDeclaredToken& token,
                 std::array<double, DeclarationKinds.size()>& weights, double& total,
                 std::string& breakdown) {
  // No loop stops at a match, so a token matching in two families is priced and weighted twice.
  for (int f = 0; f < families; ++f) {
    const THybrids& family = tables.HybridTable[f];
    const std::string familyCode = Trim(family.Code);
    const THybridCategory* category =
        FindCategory(family, Copy(token.Code, static_cast<int>(familyCode.size()), INT_MAX));
    if (!category)
      continue;
    // A family whose code is not in DeclarationKinds is priced but weighted under no kind. For
    // example, two "(T)" tokens with factor 0.5 weigh 1.0.
    const std::string kind = "(" + familyCode + ")";
    for (std::size_t k = 0; k < DeclarationKinds.size(); ++k)
      if (kind == DeclarationKinds[k])
        weights[k] += token.Factor;
    const double dd = category->DD * token.Factor;
    total += dd;
    breakdown += " " + FormatFloat("0.000", dd);
  }
}

// Bonus codes are the family code followed by the category code; every equal category counts.
double PriceBonus(const TCoachCardTables& tables, int families, const TDeclaredToken& token) {
  double total = 0;
  for (int f = 0; f < families; ++f) {
    const THybrids& family = tables.BonusTable[f];
    const std::string familyCode = Trim(family.Code);
    // For family code "B" and token "B3", the rest is "3". A token equal to the family code alone
    // is skipped.
    if (token.Code.compare(0, familyCode.size(), familyCode) != 0)
      continue;
    const std::string rest = token.Code.substr(familyCode.size());
    if (rest.empty())
      continue;
    for (const THybridCategory& category : family.Categories)
      if (category.CategoryCode == rest && category.DD != 0)
        total += category.DD * token.Factor;
  }
  return total;
}

std::vector<TTechniqueRow> TechniqueRows(const std::vector<std::string>& tokens) {
  std::vector<TTechniqueRow> rows;
  for (const std::string& text : tokens) {
    // Empty tokens from repeated blanks are dropped. Sorting by code puts the repeats of one
    // technique next to each other for RepeatedTechnique.
    TDeclaredToken token = SplitFactor(Trim(text));
    if (!token.Code.empty())
      rows.push_back({std::move(token.Code), token.Factor});
  }
  SortGridRows(
      rows, [](const TTechniqueRow& row) -> const std::string& { return row.Token; }, 0);
  return rows;
}

// The first technique declared more than the limit allows, or "".
std::string RepeatedTechnique(const std::vector<TTechniqueRow>& rows) {
  // The weight restarts at each new code in the sorted rows. For "A1", "A1", "A1" and "A1" with
  // factor 0.5, the weights are 1, 2, 3 and 3.5, and 3.5 > 3 returns "A1".
  double weight = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].Token != rows[i - 1].Token)
      weight = 0;
    weight += rows[i].Factor;
    if (weight > MaxTechniqueRepeats + LimitTolerance)
      return rows[i].Token;
  }
  return {};
}

} // namespace

std::vector<std::string> SplitTokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  // A text with no blank gives one token, and a trailing blank gives a final empty token.
  for (std::size_t blank; (blank = text.find(' ', start)) != std::string::npos; start = blank + 1)
    tokens.push_back(text.substr(start, blank - start));
  tokens.push_back(text.substr(start));
  return tokens;
}

TDeclaredToken SplitFactor(const std::string& token) {
  // Any other star text stays in the code: "X*2" is code "X*2", factor 1.
  if (token.find("*0.5") == std::string::npos && token.find("*0.3") == std::string::npos)
    return {token, 1};
  const std::size_t star = token.find('*');
  return {token.substr(0, star), StrToFloat(Trim(token.substr(star + 1)))};
}

void CalculateDD(const TCoachCardTables& tables, int hybridFamilies, int bonusFamilies,
                 const std::string& difficultyText, const std::string& bonusText,
                 TDDCalculation& result) {
  result = TDDCalculation();
  // The clamps keep the family loops inside the tables; a negative count prices nothing.
  hybridFamilies = std::clamp(hybridFamilies, 0, static_cast<int>(tables.HybridTable.size()));
  bonusFamilies = std::clamp(bonusFamilies, 0, static_cast<int>(tables.BonusTable.size()));
  const std::string difficulty = Trim(difficultyText);
  const std::string bonus = Trim(bonusText);
  std::array<double, DeclarationKinds.size()> weights{};
  double total = 0;

  if (!difficulty.empty()) {
    for (const std::string& text : SplitTokens(difficulty))
      PriceHybrid(tables, hybridFamilies, SplitFactor(text), weights, total, result.Breakdown);
  }

  std::string message;
  for (std::size_t k = 0; k < DeclarationKinds.size(); ++k)
    if (weights[k] > MaxDeclarationsPerKind + LimitTolerance)
      message += std::string(" Exceeds declarations ") + DeclarationKinds[k];
  if (!message.empty())
    message = "Exceeded declarations \r" + message;

  // The technique message is added even when no kind was exceeded, and then it begins with "\r"
  // without the heading.
  if (!difficulty.empty()) {
    result.TechniqueRows = TechniqueRows(SplitTokens(difficulty));
    const std::string repeated = RepeatedTechnique(result.TechniqueRows);
    if (!repeated.empty())
      message += "\r Exceeds techniques (" + repeated + ")";
  }

  if (!bonus.empty()) {
    for (const std::string& text : SplitTokens(bonus))
      total += PriceBonus(tables, bonusFamilies, SplitFactor(text));
  }

  // Bonuses add to the total but not to the breakdown. One hybrid of DD 1.2 with factor 0.5 gives
  // the breakdown "0.50 0.600" and a total of 1.1.
  result.Total = total + BaseDD;
  result.Message = message;
}

} // namespace marivo::tessaline
