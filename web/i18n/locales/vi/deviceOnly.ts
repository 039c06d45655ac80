import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Các công việc trong đó ở lại máy tính này và không bao giờ được đồng bộ.',
  'deviceOnly.isSet': 'Danh sách này ở lại thiết bị này và không bao giờ được đồng bộ.',
  'deviceOnly.filesStay': 'Công việc có tệp không thể vào danh sách chỉ lưu trên thiết bị này.',
} satisfies TranslationTable;
