import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': '코발트',
  'colours.violet': '바이올렛',
  'colours.forest': '숲',
  'colours.rose': '로즈',
  'colours.plum': '자두',
  'colours.ember': '불씨',
  'colours.slate': '슬레이트',
} satisfies TranslationTable;
