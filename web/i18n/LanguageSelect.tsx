import type { ReactNode } from 'react';
import { availableLanguages, languageName, setLanguageChoice, storedLanguageChoice, systemLanguageMatch } from './language';
import { t } from './translate';

/** The language picker of the general settings; a choice is stored and the window reloads. */
export function LanguageSelect({ className }: { readonly className?: string }): ReactNode {
  return (
    <select className={className} aria-label={t('settings.language')} value={storedLanguageChoice()} onChange={(event) => setLanguageChoice(event.target.value)}>
      <option value="auto">{t('settings.languageAutomatic', { language: languageName(systemLanguageMatch()) })}</option>
      {availableLanguages().map((tag) => (
        <option key={tag} value={tag} lang={tag}>
          {languageName(tag)}
        </option>
      ))}
    </select>
  );
}
