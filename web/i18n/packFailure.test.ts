// @vitest-environment node
import { expect, it, vi } from 'vitest';
import { applyLanguage } from './language';
import { EN_MESSAGES } from './locales/en';
import { getLocale, setLocale, t } from './translate';

vi.mock('./locales/fr', () => {
  throw new Error('chunk missing');
});

it('a pack that fails to load leaves the page in English', async () => {
  setLocale('de', { 'common.add': 'Hinzufügen' });
  await expect(applyLanguage('fr')).resolves.toBe('en');
  expect(getLocale()).toBe('en');
  expect(t('common.add')).toBe(EN_MESSAGES['common.add']);
});
