export { parseTaskInput, READ_LIMIT } from './parseTaskInput';
export type { MatchKind, ParseMatch, ParseOptions, ParsedTaskInput } from './parseTaskInput';
export { buildQuickAddInput, resolveDue } from './quickAdd';
export type { QuickAddInput, QuickAddOptions, QuickAddState } from './quickAdd';
export { RULE_LANGUAGES, RULE_TABLES } from './ruleTables';
export type { LangTable, RuleLanguage } from './ruleTables';
export { chooseRuleLanguages } from './ruleCompile';
export { SmartInput } from './SmartInput';
export type { SmartInputHost, SmartInputProps } from './SmartInput';
export {
  QUICK_ADD_EXAMPLE_UNTIL,
  applySuggestion,
  chipsOf,
  dueOnAdd,
  hiddenFromView,
  keepingAsText,
  quickAddPlaceholder,
  suggestionsFor,
  tokenAt,
} from './chips';
export type { Chip, ChipKind, Suggestion, Token, TokenKind } from './chips';
