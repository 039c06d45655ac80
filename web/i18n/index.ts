export { t, tParts, getLocale, getLocaleTable, formatNumber, setLocale, onLocaleChange } from './translate';
export { builtInPlural } from './plural';
export type { PluralRule } from './plural';
export { lazily } from './lazily';
export { RichMessage } from './RichMessage';
export type { RichMessageProps } from './RichMessage';
export { EN_MESSAGES } from './locales/en';
export {
  LANGUAGE_PACKS,
  UNRELEASED_LANGUAGES,
  LANGUAGE_NAMES,
  LANGUAGE_STORAGE_KEY,
  LANGUAGE_PREVIEW_STORAGE_KEY,
  availableLanguages,
  setLanguagePreview,
  matchLanguage,
  resolveLanguage,
  applyLanguage,
  languageName,
  initLanguage,
  setLanguageChoice,
} from './language';
export { LanguageSelect } from './LanguageSelect';
export type { Message, MessageValues, PluralForm, PluralMessage, TranslationTable } from './types';
