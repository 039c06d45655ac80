import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': '코발트',
  'colours.violet': '바이올렛',
  'colours.forest': '숲',
  'colours.rose': '로즈',
  'colours.plum': '자두',
  'colours.ember': '불씨',
  'colours.slate': '슬레이트',
  'colours.crimson': '크림슨',
  'colours.midnight': '미드나잇',
  'colours.bronze': '브론즈',
  'colours.silver': '실버',
  'colours.platinum': '플래티넘',
  'colours.sapphire': '사파이어',
  'colours.emerald': '에메랄드',
  'colours.ruby': '루비',
  'colours.amethyst': '자수정',
  'colours.diamond': '다이아몬드',
} satisfies TranslationTable;
