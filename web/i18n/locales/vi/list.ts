import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Danh sách mới',
  'list.name': 'Tên',
  'list.colour': 'Màu',
  'list.newFolder': 'Thư mục mới…',
  'list.privacy': 'Quyền riêng tư',
  'list.off': 'Tắt',
  'list.overviewTitle': 'Danh sách',
  'list.inbox': 'Hộp thư đến',
  'list.emptyFolder': 'Chưa có danh sách nào ở đây',
} satisfies TranslationTable;
