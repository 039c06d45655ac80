import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Xanh coban',
  'colours.violet': 'Tím',
  'colours.forest': 'Xanh rừng',
  'colours.rose': 'Hồng',
  'colours.plum': 'Mận',
  'colours.ember': 'Than hồng',
  'colours.slate': 'Đá phiến',
  'colours.crimson': 'Đỏ thẫm',
  'colours.midnight': 'Nửa đêm',
  'colours.bronze': 'Đồng',
  'colours.silver': 'Bạc',
  'colours.platinum': 'Bạch kim',
  'colours.sapphire': 'Ngọc bích',
  'colours.emerald': 'Ngọc lục bảo',
  'colours.ruby': 'Hồng ngọc',
  'colours.amethyst': 'Thạch anh tím',
  'colours.diamond': 'Kim cương',
} satisfies TranslationTable;
