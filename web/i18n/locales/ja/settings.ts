import type { TranslationTable } from '../../types';

export default {
  'settings.language': '言語',
  'settings.languageAutomatic': '自動（{language}）',
  'settings.languageHint': 'ここで選ばない限り、このデバイスの言語に従います。このデバイスだけに適用されます。',
  'settings.updates': 'アップデート',
} satisfies TranslationTable;
