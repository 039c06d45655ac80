import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Xanh coban',
  'colours.violet': 'Tím',
  'colours.forest': 'Xanh rừng',
  'colours.rose': 'Hồng',
  'colours.plum': 'Mận',
  'colours.ember': 'Than hồng',
  'colours.slate': 'Đá phiến',
} satisfies TranslationTable;
