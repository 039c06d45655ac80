import type { TranslationTable } from '../../types';

export default {
  'settings.language': '언어',
  'settings.languageAutomatic': '자동({language})',
  'settings.languageHint': '여기에서 직접 선택하지 않으면 이 기기의 언어를 따릅니다. 이 기기에만 적용됩니다.',
  'settings.updates': '업데이트',
} satisfies TranslationTable;
