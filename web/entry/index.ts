export { parseTaskInput, READ_LIMIT } from './parseTaskInput';
export type { MatchKind, ParseMatch, ParseOptions, ParsedTaskInput } from './parseTaskInput';
export { buildQuickAddInput, resolveDue } from './quickAdd';
export type { QuickAddInput, QuickAddOptions, QuickAddState } from './quickAdd';
export { RULE_LANGUAGES, RULE_TABLES } from './ruleTables';
export type { LangTable, RuleLanguage } from './ruleTables';
export { chooseRuleLanguages } from './ruleCompile';
