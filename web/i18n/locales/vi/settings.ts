import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Ngôn ngữ',
  'settings.languageAutomatic': 'Tự động ({language})',
  'settings.languageHint': 'Theo ngôn ngữ của thiết bị này trừ khi bạn chọn một ngôn ngữ ở đây. Chỉ thay đổi trên thiết bị này.',
  'settings.updates': 'Cập nhật',
} satisfies TranslationTable;
