import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Cấp {level} mang đến một hình mới và biểu tượng ứng dụng {name}.',
  'levelCard.nextIcon': 'Cấp {level} mang đến biểu tượng ứng dụng {name}.',
  'levelCard.nextPicture': 'Cấp {level} mang đến một hình mới cho lúc Hôm nay đã xong.',
  'levelCard.iconRuby': 'Hồng ngọc',
  'levelCard.iconAmethyst': 'Thạch anh tím',
  'levelCard.iconDiamond': 'Kim cương',
} satisfies TranslationTable;
