export { t, tParts, getLocale, formatNumber, setLocale, onLocaleChange } from './translate';
export { builtInPlural } from './plural';
export type { PluralRule } from './plural';
export { lazily } from './lazily';
export { RichMessage } from './RichMessage';
export type { RichMessageProps } from './RichMessage';
export { EN_MESSAGES } from './locales/en';
export type { Message, MessageValues, PluralForm, PluralMessage, TranslationTable } from './types';
